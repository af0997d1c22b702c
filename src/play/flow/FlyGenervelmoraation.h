#pragma once
// The flights of the board: a removed goal piece to the target display, a bonus coin to the bonus
// counter, a bonus special from the move counter onto a candy. A token is made for each flight under
// the flight parent (which shares the board's frame) and flies in a straight line for the flight's
// time; what it carries is counted or applied when it lands. A flight of no time lands at once. Every
// goal request is also kept, in order, so that what the board asked for can be read.
#include <functional>
#include <string>
#include <vector>

#include "play/BoardHud.h"
#include "play/board/levelmanagersCandy.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

namespace game {

class Obj;
class Obj_WJJ;
class TopObj;

// Flights to the targets.
class FlyGenervelmoraation : public engine::Component {
public:
    static inline engine::Ref<FlyGenervelmoraation> instance;
    static constexpr int kTokenOrder = 60;  // tokens show above the pieces

    // One collected item for the level's targets, from startPos (board position); target is the icon
    // of a multi-target level, piece the removed piece (both may be none). While the end-of-level bonus
    // converts moves, every call is a coin for the bonus counter instead.
    void NewFlyObj(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite, const std::string& key,
                   const BoardHud::Target* target, Obj* piece, int crushindex);
    // 0.5 s later, one item of that level type (no key, target or piece). Runs on the caller's object.
    static engine::Routine Wait(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite);
    // A bonus special from a display object onto a piece, which becomes a row, column or wrapped special
    // when it lands (nothing when the piece has gone by then).
    void sendSkillWin(engine::GameObject* StartT, Obj* obj);
    // A key token (the picture of the key's piece) from startPos (board position) to a colour lock's
    // icon; the lock counts it when it lands (nothing when the lock has gone by then).
    void topflytop(engine::Vec2 startPos, const std::string& _key, TopObj* _TopObj);
    // A candy of the key from startPos to a colour launcher's number, which counts it when it lands.
    void wjjfly(engine::Vec2 startPos, const std::string& _key, Obj_WJJ* _Obj_WJJ);

    // The flight times (seconds): a goal piece from its cell (row, column) on a board of height H, a
    // bonus coin; less with each step of the removal's cascade.
    static float GoalTime(int row, int col, int height, int crushindex);
    static float CoinTime(int height, int crushindex);

    // Tokens in the air.
    int Flying() const { return flying_; }

    // A goal flight as it was asked for.
    struct FlyRequest {
        int levelsType = 0;
        std::string key = "";
        std::string target = "";  // the icon's key; "" for none
        int crushindex = 0;
    };
    std::vector<FlyRequest> requests;

    engine::Ref<engine::GameObject> flyParent;  // set in the scene

protected:
    void Awake() override { instance = this; }

private:
    void FlyCoin(engine::Vec2 startPos, int crushindex);
    // A token with the icon at startPos, flying to `to` (world) in `seconds`; `land` runs on arrival.
    void Fly(engine::Vec2 startPos, engine::SpriteRef icon, engine::Vec3 to, float seconds, std::function<void()> land);
    int flying_ = 0;
};

} // namespace game

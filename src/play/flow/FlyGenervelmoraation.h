#pragma once
// The flights of the board: a removed goal piece to the target display, a bonus coin to the bonus
// counter, a special's icon from the display onto a piece, a bonus special onto a piece, a key to a
// colour lock and a candy to a colour launcher. Each flight makes a token from its template under the
// flight parent (which shares the board's frame), flies it along a curved path for the flight's time
// and, when it lands, destroys it and counts or applies what it carries. A flight of no time lands in
// the frame it starts. Every goal request is also kept, in order, so that what the board asked for can
// be read. The parent and the templates serve the obstacles' own flights too.
#include <string>
#include <vector>

#include "play/BoardHud.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

namespace engine {
class Template;
}

namespace game {

class Obj;
class Obj_WJJ;
class TopObj;
class flyobj3;

// Flights to the targets.
class FlyGenervelmoraation : public engine::Component {
public:
    static inline engine::Ref<FlyGenervelmoraation> instance;
    static constexpr int kTokenOrder = 60;  // tokens show above the pieces and the effects
    static constexpr float kShrink = 0.3f;  // a key or candy token shrinks away in its last 0.3 s

    // Registers the token templates (the board scene's boot); finds them (its set-up).
    static void RegisterTemplates();
    void FindTemplates();

    // One collected item for the level's targets from startPos (board position): `target` is the icon
    // of a multi-target level, `BaseObj` the removed piece (both may be none), `sprite` the icon of a
    // single-target level (none: the level type's). While the end-of-level bonus converts moves, every
    // call is a coin for the bonus counter instead.
    void NewFlyObj(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite, const std::string& _key,
                   const BoardHud::Target* _TargetTItem, Obj* BaseObj, int crushindex);
    // 0.5 s later, one item of that level type (no key, target or piece). Runs on the caller's object,
    // and dies with it.
    static engine::Routine Wait(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite);
    // A special's icon from a display object onto a piece, which becomes that special when it lands.
    void sendSkill(engine::GameObject* StartT, Obj* obj, SkilltarvinType skillType);
    // A bonus special from a display object onto a piece, which becomes a row, column or wrapped
    // special when it lands (nothing when the piece has gone by then).
    void sendSkillWin(engine::GameObject* StartT, Obj* obj);
    // A key of a colour lock's colour from startPos to the lock, which counts it when it lands.
    void topflytop(engine::Vec2 startPos, const std::string& _key, TopObj* _TopObj);
    // A candy from startPos to a colour launcher's counter, which counts it when it lands.
    void wjjfly(engine::Vec2 startPos, const std::string& _key, Obj_WJJ* _Obj_WJJ);
    // A token box's or a trap's token from S (world) to a goal item at T (world): it rises 1.5 in
    // 0.3 s while it tilts, then follows a curve left of the straight line in BoxTokenTime seconds and
    // lands: it goes, "quoltrw0" plays and the display counts `creditKey` ("velmoraNE"). `look` dresses
    // the token (none: the template's picture). The tweens are the token's own: its box may go.
    engine::GameObject* BoxToken(engine::Vec3 S, engine::Vec3 T, const std::string& creditKey,
                                 void (flyobj3::*look)() = nullptr);
    static float BoxTokenTime(engine::Vec2 S, engine::Vec2 T);

    // The flight times (seconds): a goal piece from its cell (row, column) on a board of height H, a
    // bonus coin; less with each step of the removal's cascade.
    static float GoalTime(int row, int col, int height, int crushindex);
    static float CoinTime(int height, int crushindex);
    // The waypoints of a key's or candy's flight from S to T (S itself first).
    static std::vector<engine::Vec3> KeyPath(engine::Vec2 S, engine::Vec2 T);

    // Tokens of these flights in the air.
    int Flying() const;
    const std::vector<engine::Ref<engine::GameObject>>& Tokens() const { return tokens_; }

    // A goal flight as it was asked for.
    struct FlyRequest {
        int levelsType = 0;
        std::string key = "";
        std::string target = "";  // the icon's key; "" for none
        int crushindex = 0;
    };
    std::vector<FlyRequest> requests;

    engine::Ref<engine::GameObject> flyParent;  // set in the scene
    using Tpl = const engine::Template*;
    Tpl flyTemplate = nullptr;     // a plain token: its "Img" shows a sprite
    Tpl flyTemplate2 = nullptr;    // a plain candy's token: "Img" and, behind it, "Img2", a colour tile
    Tpl flyTemplateGB = nullptr;   // a bonus coin
    Tpl flyWinTemplate = nullptr;  // a bonus special
    Tpl flyTemplateNMAOZI = nullptr;  // the projectile of hats, generators and grass emitters
    Tpl flyTemplate3zz = nullptr;     // the token of traps and token boxes (with its flyobj3)
    Tpl flyfeijiTemplate = nullptr, flyfeiji2Template = nullptr;  // the planes: none until they fly

protected:
    void Awake() override { instance = this; }

private:
    // A token of the template under the flight parent at (startPos, 0), scale 1, its "Img" showing the
    // icon when one is given; none without the template.
    engine::GameObject* Token(Tpl tpl, engine::Vec2 startPos, engine::SpriteRef icon);
    void FlyCoin(engine::Vec2 startPos, int crushindex);
    // The special flights: from StartT onto the piece, the side of the curve drawn at random (`sideHigh`:
    // true for a draw of 5 or more), landing in `land` with the piece while it is still the same one.
    void FlySpecial(Tpl tpl, engine::GameObject& StartT, Obj& obj, engine::SpriteRef icon, bool sideHigh,
                    std::function<void(engine::GameObject& token, Obj* piece)> land);
    // The key's and candy's flight; `launchSound` plays at launch, else as the token shrinks.
    void FlyKey(engine::Vec2 S, engine::Vec2 T, const std::string& key, bool launchSound, std::function<void()> land);

    std::vector<engine::Ref<engine::GameObject>> tokens_;
};

} // namespace game

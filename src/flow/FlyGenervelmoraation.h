#pragma once
// The flights of the board: goal pieces to the target display, bonus coins to the bonus counter.
// STAND-IN until the flights land: a goal flight takes the branches a flight takes (the bonus coin,
// another level type, a key that never flies) and then counts at once, as if the token had landed;
// every request is kept, in order, so that what was asked for can be read.
#include <string>
#include <vector>

#include "board/levelmanagersCandy.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

namespace game {

class Obj;
class TargetItem;

// Flights to the targets (stand-in).
class FlyGenervelmoraation : public engine::Component {
public:
    static inline engine::Ref<FlyGenervelmoraation> instance;

    // One collected item for the level's targets, from startPos (board position); target is the icon
    // of a multi-target level, piece the removed piece (both may be none).
    void NewFlyObj(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite, const std::string& key,
                   TargetItem* target, Obj* piece, int crushindex);
    // 0.5 s later, one item of that level type (no key, target or piece). Runs on the caller's object.
    static engine::Routine Wait(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite);

    // A goal flight as it was asked for.
    struct FlyRequest {
        int levelsType = 0;
        std::string key = "";
        std::string target = "";  // the icon's key; "" for none
        int crushindex = 0;
    };
    std::vector<FlyRequest> requests;  // STAND-IN record

    engine::Ref<engine::GameObject> flyParent;  // set in the scene

protected:
    void Awake() override { instance = this; }
};

} // namespace game

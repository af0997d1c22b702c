#pragma once
// The specials of the board: their clearing routines, the combinations, the colour-bomb queue, the
// planes and the boosters. STAND-IN until the specials land: only the flags the falls and the refill
// read.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// Specials, planes and boosters (stand-in: flags only).
class SkillManager : public engine::Component {
public:
    static inline engine::Ref<SkillManager> insance;

    bool skillXFlying = false;  // a plane flies: no drop pass runs and no piece plans a fall
    bool isCCSillIng = false;   // the colour-bomb chain runs

protected:
    void Awake() override { insance = this; }
};

} // namespace game

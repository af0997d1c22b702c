#pragma once
// The board's effects. STAND-IN until the level flow's effects land: each effect is a plain object that
// lives its time under the effects container (the swap, the portal pair, the change into a special, the
// removal particle), and the test that every effect is done. The removal particle still plays the
// cascade sound.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

// Effects of the board (stand-in).
class FxGeneration : public engine::Component {
public:
    static inline engine::Ref<FxGeneration> instance;

    // A piece goes through a portal: the entry effect at posDown for 1 s, 0.3 s later the exit effect
    // at posUp for 1 s (positions in the effects container).
    void Fx_ChuangsongUp(engine::Vec2 posDown, engine::Vec2 posUp);
    // The swap effect at a board position, turned by `rotation` degrees about z; 0.7 s.
    void Fx_Swop(engine::Vec2 position, float rotation);
    // Where a piece became a special; 2 s.
    void RangeChangeSkillFx_Skill(engine::Vec2 position);
    // The removal particle of a candy colour at a world point: colours 0 to 4 play the cascade sound
    // and show it (1 s); any other value does nothing.
    void Fx_ObjRemove(engine::Vec3 point, int colour);
    // Asks for a removal pass.
    void FxEndRemoveObj();
    // True when no child of the effects container is active: every effect has finished.
    bool checkFxingisNull() const;

    engine::Ref<engine::GameObject> fxParent;  // set in the scene

protected:
    void Awake() override { instance = this; }

private:
    engine::GameObject* Effect(const char* name, engine::Vec2 pos, float lasts);
};

} // namespace game

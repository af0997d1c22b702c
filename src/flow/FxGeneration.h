#pragma once
// The board's effects. STAND-IN until the level flow's effects land: the portal effect pair (plain
// objects that live their time under the effects container) and the test that every effect is done.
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
    // True when no child of the effects container is active: every effect has finished.
    bool checkFxingisNull() const;

    engine::Ref<engine::GameObject> fxParent;  // set in the scene

protected:
    void Awake() override { instance = this; }

private:
    void Effect(const char* name, engine::Vec2 pos, float lasts);
};

} // namespace game

#pragma once
// The striped + wrapped effect: three rows and three columns blaze; its animator keeps the side the
// partner came from.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

// The direction of a striped + wrapped effect.
class THVSKILL : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "fx/THV_Skill";
    static constexpr const char* kLook = "fx_thv";
    static void BuildTemplate(engine::GameObject& g);

    // 1 left, 2 right, 3 below, 4 above: the animation's "dir".
    void initSetDir(int index);

    engine::Ref<engine::Animator> THVAnimator;
};

} // namespace game

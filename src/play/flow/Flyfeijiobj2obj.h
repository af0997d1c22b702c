#pragma once
// The carrier of a plane combination: a plane object that shows the special it carries (a wrapped,
// row or column special) on its way to the cell where it delivers it.
#include "play/pieces/SkilltarvinType.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class Flyfeijiobj2obj : public engine::Component {
public:
    static constexpr const char* kPlanePath = "fly/flyfeiji";     // a plain plane
    static constexpr const char* kCarrierPath = "fly/flyfeiji2";  // a carrier

    // Shows the carried special: the first picture of the row, column or wrapped specials; any other
    // kind changes nothing (dir, the side it came from, is not shown).
    void setPrite(SkilltarvinType kind, int dir);

    // The plane objects' templates, registered at the board scene's boot.
    static void RegisterTemplates();

    engine::Ref<engine::Animator> MyAnimator;
    engine::Ref<engine::SpriteRenderer> spimage;
};

} // namespace game

/*
 * Builds the effect with its animator on the same object and passes the direction on as an integer
 * parameter, doing nothing once the animator is gone.
 */
#include "play/flow/THVSKILL.h"

#include "play/flow/FxAnim.h"
#include "play/flow/FxGeneration.h"
#include "platform/anim/Animator.h"

namespace game {

void THVSKILL::BuildTemplate(engine::GameObject& g) {
    FxAnim::Add(g, kLook, FxGeneration::kOrder);
    auto* thv = g.AddComponent<THVSKILL>();
    thv->THVAnimator = g.AddComponent<engine::Animator>();
}

void THVSKILL::initSetDir(int index) {
    if (engine::Animator* animator = THVAnimator.TryGet()) animator->SetInteger("dir", index);
}

} // namespace game

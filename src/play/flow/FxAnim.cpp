/*
 * Attaches a named skeleton to an object together with the component that restarts its one
 * animation, and registers such skeletons as templates.
 */
#include "play/flow/FxAnim.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Templates.h"
#include "shell/AnimSkeleton.h"

namespace game {

FxAnim* FxAnim::Add(engine::GameObject& g, const std::string& name, int order, bool loop) {
    engine::SkeletonAnimation* s = AnimSkeleton::AddToObject(g, name);
    s->SetSortingOrder(order);
    auto* anim = g.AddComponent<FxAnim>();
    anim->skeleton = s;
    anim->loop = loop;
    // The skeleton is set only after AddComponent returns, so an enable during that call finds
    // none and Replay does nothing.
    anim->Replay();
    return anim;
}

void FxAnim::RegisterLook(const std::string& name) {
    engine::Templates::Register(AnimSkeleton::TemplatePath(name), [name](engine::GameObject& g) { AnimSkeleton::BuildTemplate(g, name); });
}

void FxAnim::Replay() {
    if (engine::SkeletonAnimation* s = skeleton.TryGet()) s->SetAnimation(0, kAnimation, loop);
}

} // namespace game

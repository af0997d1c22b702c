/*
 * Plays the tutorial hand's skeleton animations and moves the hand during a guided swap. Awake
 * registers Show, Hide and Click by name, and each finds or builds the skeleton before it sets an
 * animation. LateUpdate separately places the hand every frame from the playing clip's time, so
 * the animation and the movement do not depend on each other.
 */
#include "board_ui/GuideHandPoint.h"

#include <algorithm>

#include "shell/AnimSkeleton.h"

namespace game {

void GuideHandPoint::Awake() {
    DefineMethod("Show", [this] { Show(); });
    DefineMethod("Hide", [this] { Hide(); });
    DefineMethod("Click", [this] { Click(); });
}

void GuideHandPoint::Start() { EnsureSkeleton(); }

void GuideHandPoint::EnsureSkeleton() {
    // Called from Start and from every action, since an action may come before Start. A skeleton
    // already set is kept, and without a hand object nothing happens.
    if (skeletonAnimation || !skeletonAnimationObj) return;
    skeletonAnimation = skeletonAnimationObj->GetComponent<engine::SkeletonGraphic>();
    if (!skeletonAnimation) skeletonAnimation = AnimSkeleton::AddToObject_UI(*skeletonAnimationObj, skeletonAnimationObj->name());
}

void GuideHandPoint::Show() {
    EnsureSkeleton();
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, "shouzhi_yidong", false);
}

void GuideHandPoint::Hide() {
    EnsureSkeleton();
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, "shouzhi_yidong_xiaoshi", false);
}

void GuideHandPoint::Click() {
    EnsureSkeleton();
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, "shouzhi_dianji", true);
}

void GuideHandPoint::LateUpdate() {
    if (!skeletonAnimationObj) return;
    const engine::LegacyAnimation* anim = clips.TryGet();
    engine::Vec3 at{0, 0, 0};
    if (anim && anim->isPlaying()) {
        // From the first piece to the second over the clip's first three quarters of a second and more.
        const float t = std::clamp(float(anim->time()) / 1.1f, 0.0f, 1.0f);
        // With slide 60 the offset runs from -60 at the start through 0 at 0.55 seconds to 60 at
        // 1.1, and then stays there.
        const float d = -slide + 2 * slide * t;
        if (anim->IsPlaying(kClipLR)) at = {d, 0, 0};
        else if (anim->IsPlaying(kClipUD)) at = {0, d, 0};
    }
    // Written every frame, back to the centre when no swap clip plays, so any other local position
    // given to the hand object is overwritten.
    skeletonAnimationObj->transform().SetLocalPosition(at);
}

} // namespace game

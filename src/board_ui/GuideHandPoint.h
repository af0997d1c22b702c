#pragma once
// The tutorial's pointing hand: a skeletal hand that appears, slides and fades for a guided swap and
// taps in a loop on a button or a cell. Its clip player's events call Show, Hide and Click; while a
// swap clip plays the hand slides from one piece to the other (half a cell each side of its place).
#include <string>

#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

class GuideHandPoint : public engine::Component {
public:
    static constexpr const char* kClipUD = "GuidvelmoraeHandPoint_UD";
    static constexpr const char* kClipLR = "GuidevelmoraHandPoint_LR";
    static constexpr const char* kClipClick = "GuivelmoradeHandPoint_Click";

    void Show();
    void Hide();
    void Click();

    // Set in the scene: the object whose skeleton is the hand (named after its skeleton).
    engine::Ref<engine::GameObject> skeletonAnimationObj;
    engine::Ref<engine::SkeletonGraphic> skeletonAnimation;
    engine::Ref<engine::LegacyAnimation> clips;  // the hand's clips, on this object
    float slide = 60;  // canvas units from the middle to each piece of a guided swap

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void EnsureSkeleton();
};

} // namespace game

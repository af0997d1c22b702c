#pragma once
// The loading screen on the loading canvas: a progress bar, its percentage and the fade of the screen.
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class LoadingObj : public engine::Component {
public:
    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Text> fillText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int currentValue = 0;

    // The loading screen of the change in progress; alive only while its canvas exists.
    static inline engine::Ref<LoadingObj> instance;

    void Init();
    void FillAnim(float value, float seconds);
    void ShowHide(float alpha);

    // The loading screen's colours.
    static constexpr engine::Color kBackground{0.32f, 0.12f, 0.38f, 1};
    static constexpr engine::Color kBarBack{0.12f, 0.04f, 0.1f, 1};
    static constexpr engine::Color kBarFill{1.0f, 0.85f, 0.2f, 1};

    // The loading canvas template, registered at Transition::kCanvasPath.
    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game

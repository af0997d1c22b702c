#pragma once
// The pulsing hand over the start panel's play button: after 5 s without a press it fades in and out
// again and again; a press on the button starts the 5 s over.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiHandlers.h"

namespace game {

class HandBtClickGuide : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kWait = 5;

    void OnPointerDown(const engine::PointerEventData& data) override;

    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::CanvasGroup> group;  // the hand's opacity
    bool o = false;  // the pulse runs
    float f = 0;     // seconds without a press

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Pulse();
    void Reset();
};

} // namespace game

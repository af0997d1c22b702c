#pragma once
// On a control inside the pager that must not move it: while the control is pressed the pager and its
// scroll view are switched off, so a drag that starts on it never turns the page.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiHandlers.h"

namespace game {

class LevelScrollView;

class Nested_No : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // Set in the scene.
    engine::Ref<engine::ScrollRect> anotherScrollRect;
    engine::Ref<LevelScrollView> anotherLevelScrollView;

private:
    void SetPager(bool on);
};

} // namespace game

#pragma once
// On a vertical list inside a page of the pager: the begin of a drag in the list also goes to the pager
// and its scroll view, which stops a glide where it is; the rest of the drag stays with the list, so
// the pager does not follow the finger.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiHandlers.h"

namespace game {

class LevelScrollView;

class NestedScrollRect : public engine::Component, public engine::IBeginDragHandler {
public:
    void OnBeginDrag(const engine::PointerEventData& data) override;
    // Bound in the scene: switch the pager and its scroll view off and on.
    void CloseLevelScroll();
    void OpenLevelScroll();

    // Set in the scene.
    engine::Ref<engine::ScrollRect> anotherScrollRect;
    engine::Ref<LevelScrollView> anotherLevelScrollView;
    // State; they steer nothing.
    engine::Ref<engine::ScrollRect> thisScrollRect;
    bool thisIsUpAndDown = true;
    bool isChange = false;

protected:
    void Awake() override;

private:
    void SetPager(bool on);
};

} // namespace game

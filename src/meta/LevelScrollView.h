#pragma once
// The map scene's pager: three pages side by side in a horizontal scroll view. The page buttons and
// horizontal swipes move between them; at the end of a drag it glides (critically damped) to the page
// the drag reached, so it always comes to rest on a page, unless a list inside a page stopped its glide.
// While stopped (SetStop) it ignores drags, gliding and page changes, and its scroll view is disabled.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiHandlers.h"

namespace game {

class LevelScrollView : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr float SCROLL_SMOOTH_TIME = 0.12f;

    void ChangePage(int pageNum, bool isShowAnim, bool init);
    void ChangePage2(int num);
    void SetStop(bool stop);
    // Switches a pager and its scroll view off or on (the nested lists and controls hold both).
    static void Switch(engine::ScrollRect* scroll, LevelScrollView* pager, bool on);

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    // Set in the scene.
    engine::Ref<engine::ScrollRect> scrollRect;  // horizontal: 0 the first page, 1 the last
    int m_dragNum = 2;                           // eighths of a page a drag must cover to change the page
    // State.
    int m_pageCount = 3;
    float m_pageAreaSize = 0.5f;
    int m_nowPage = 0;
    bool scrollNeedMove = false;
    float scrollTargetValue = 0;
    float scrollMoveSpeed = 0;
    bool stopMove = false;
    bool isRegistEvent = false;
    std::function<void(int)> funChangePage;  // nothing sets it

protected:
    void Start() override;
    void Update() override;

private:
    int Clamp(int page) const;
};

} // namespace game

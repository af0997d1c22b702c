#include "meta/NestedScrollRect.h"

#include "meta/LevelScrollView.h"
#include "platform/core/GameObject.h"

namespace game {

void NestedScrollRect::Awake() { thisScrollRect = gameObject().GetComponent<engine::ScrollRect>(); }

void NestedScrollRect::OnBeginDrag(const engine::PointerEventData& data) {
    isChange = false;
    if (engine::ScrollRect* pager = anotherScrollRect.TryGet()) pager->OnBeginDrag(data);
    if (LevelScrollView* pager = anotherLevelScrollView.TryGet()) pager->OnBeginDrag(data);
}

void NestedScrollRect::SetPager(bool on) {
    LevelScrollView::Switch(anotherScrollRect.TryGet(), anotherLevelScrollView.TryGet(), on);
}

void NestedScrollRect::CloseLevelScroll() { SetPager(false); }
void NestedScrollRect::OpenLevelScroll() { SetPager(true); }

} // namespace game

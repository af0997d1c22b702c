/*
 * Turns pages by way of ChangePage, which stores the page and either jumps to it or sets a target
 * that Update eases towards each frame. A drag cancels the easing, and its end picks a page and
 * calls ChangePage again. stopMove holds back each of these steps until SetStop or an init call
 * clears it.
 */
#include "meta/LevelScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"

namespace game {

void LevelScrollView::Start() {
    isRegistEvent = true;
    // Scroll positions run from 0 to 1, so three pages rest at 0, 0.5 and 1. This step is 1 /
    // (m_pageCount - 1), and the two values must change together.
    m_pageAreaSize = 0.5f;
    m_pageCount = 3;
    ChangePage(1, true, true);
}

int LevelScrollView::Clamp(int page) const { return std::clamp(page, 0, m_pageCount - 1); }

void LevelScrollView::ChangePage(int pageNum, bool isShowAnim, bool init) {
    if (init) SetStop(false);
    if (stopMove) return;
    m_nowPage = Clamp(pageNum);
    ChangePage2(m_nowPage);
    if (isShowAnim) {
        scrollNeedMove = true;
        scrollMoveSpeed = 0;
        scrollTargetValue = m_pageAreaSize * float(m_nowPage);
    } else if (scrollRect) {
        scrollRect->SetHorizontalNormalizedPosition(m_pageAreaSize * float(m_nowPage));
    }
    ChangePage2(m_nowPage);
    if (funChangePage) funChangePage(m_nowPage);
}

void LevelScrollView::ChangePage2(int num) {
    if (!stopMove) m_nowPage = Clamp(num);
}

void LevelScrollView::SetStop(bool stop) {
    stopMove = stop;
    if (scrollRect) scrollRect->SetEnabled(!stop);
}

// Changes only the enabled states; stopMove and any pending glide target are kept.
void LevelScrollView::Switch(engine::ScrollRect* scroll, LevelScrollView* pager, bool on) {
    if (scroll) scroll->SetEnabled(on);
    if (pager) pager->SetEnabled(on);
}

void LevelScrollView::Update() {
    if (stopMove || !scrollNeedMove || !scrollRect) return;
    const float p = scrollRect->horizontalNormalizedPosition();
    // Damping only creeps up on its target, so the last 0.001 is snapped to end the glide.
    if (std::fabs(p - scrollTargetValue) < 0.001f) {
        scrollRect->SetHorizontalNormalizedPosition(scrollTargetValue);
        scrollNeedMove = false;
        return;
    }
    scrollRect->SetHorizontalNormalizedPosition(
        engine::SmoothDamp(p, scrollTargetValue, scrollMoveSpeed, SCROLL_SMOOTH_TIME, engine::Clock::DeltaTime()));
}

// ---- drags (the scroll view on the same object hears them too)

void LevelScrollView::OnBeginDrag(const engine::PointerEventData&) {
    if (stopMove) return;
    scrollTargetValue = 0;
    scrollNeedMove = false;
}

void LevelScrollView::OnDrag(const engine::PointerEventData& data) {
    if (!stopMove && scrollRect) scrollRect->OnDrag(data);
}

void LevelScrollView::OnEndDrag(const engine::PointerEventData&) {
    if (stopMove || !scrollRect) return;
    const float p = scrollRect->horizontalNormalizedPosition();
    const float c = m_pageAreaSize * float(m_nowPage);
    // With the default m_dragNum of 2 the threshold is 0.5 * 0.125 * 2 = 0.125. From page 1 at
    // 0.5, a release at 0.63 goes to page 2 and one at 0.6 returns to page 1. ChangePage clamps a
    // step past either end.
    int target = m_nowPage;
    if (std::fabs(p - c) >= m_pageAreaSize * 0.125f * float(m_dragNum)) target = p - c >= 0 ? m_nowPage + 1 : m_nowPage - 1;
    ChangePage(target, true, false);
}

} // namespace game

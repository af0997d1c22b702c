/*
 * Serves a long page list with six recycled cells. initWithData makes the cells and sizes the
 * content, so it has to run before SetMap, which places the cells around a start page. Update
 * turns the content's position into a first visible row, and once that row is two or more away
 * from index1 a routine rebuilds the pages after a short wait. ShowCell and FreeCell move a cell
 * between localCellsPool and its page's slot in cellsInUse.
 */
#include "meta/ScrollLoopController.h"

#include <cmath>

#include "meta/MapController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "play/board/DatavelmoraManager.h"

namespace game {

// ---- the cells

void ScrollLoopController::initWithData(const std::vector<int>& cellDataList) {
    allData = cellDataList;
    cellsInUse.assign(allData.size(), {});
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (!initFinish && cellTemplate && content) {
        for (int i = 0; i < kCells; ++i) {
            engine::GameObject* copy = cellTemplate->Instantiate(&content->gameObject());
            copy->SetActive(false);
            if (auto* cell = copy->GetComponent<ScrollCell>()) localCellsPool.emplace_back(cell);
        }
    }
    initFinish = true;
    if (content) {
        const float rows = std::ceil(float(allData.size()) / float(std::max(1, numberOfColumns)));
        engine::Vec2 size = content->sizeDelta();
        if (vertical) size.y = CellSize.y * rows;
        else size.x = CellSize.x * rows;
        content->SetSizeDelta(size);
    }
    index1 = 0;
}

void ScrollLoopController::SetMap(int mapid, int maxMap) {
    // All three are set together, so Update measures movement from mapid and not from the page
    // shown before.
    index1 = preFirstVisibleIndex = firstVisibleIndex = mapid;
    // Pages are freed first because the six shown next, mapid - 2 to mapid + 3, need the whole
    // pool: page 5 gives 3 to 8.
    for (int k = 0; k < maxMap; ++k) FreeCell(k);
    const int mapCount = DatavelmoraManager::iMapvelmoraSize;
    for (int k : {mapid + 3, mapid + 2, mapid + 1})
        if (k < mapCount) ShowCell(k);
    for (int k : {mapid, mapid - 1, mapid - 2}) ShowCell(k);
}

ScrollCell* ScrollLoopController::CellOf(int k) const {
    return k >= 0 && k < int(cellsInUse.size()) ? cellsInUse[size_t(k)].TryGet() : nullptr;
}

void ScrollLoopController::ShowCell(int k) {
    if (k < 0 || k >= int(allData.size()) || CellOf(k) || localCellsPool.empty()) return;
    ScrollCell* cell = localCellsPool.front().TryGet();
    localCellsPool.pop_front();
    if (!cell) return;
    cellsInUse[size_t(k)] = cell;
    // With 3 columns, page 7 gets r 1 and q 2. With one column and a cell height of 100, page 4 of
    // a vertical list stands 400 above cellOffset.y.
    const int cols = std::max(1, numberOfColumns), r = k % cols, q = k / cols;
    const engine::Vec2 at = vertical ? engine::Vec2{cellOffset.x + CellSize.x * float(r), cellOffset.y + CellSize.y * float(q)}
                                       : engine::Vec2{cellOffset.x + CellSize.x * float(q), cellOffset.y - CellSize.y * float(r)};
    engine::RectTransform::Ensure(cell->gameObject()).SetAnchoredPosition(at);
    cell->gameObject().SetActive(true);
    cell->init(nullptr, allData[size_t(k)], k);
}

void ScrollLoopController::FreeCell(int k) {
    ScrollCell* cell = CellOf(k);
    if (!cell) return;
    cellsInUse[size_t(k)].Reset();
    cell->gameObject().SetActive(false);
    localCellsPool.emplace_back(cell);
}

// ---- following the view

void ScrollLoopController::Update() {
    if (!initFinish || !scrollRect || !scrollRect->content()) return;
    const engine::Vec2 p = scrollRect->content()->anchoredPosition();
    const float s = vertical ? CellSize.y : CellSize.x;
    if (s <= 0) return;
    // Moving on through the list makes the position negative: at y -250 with a height of 100, f is
    // 2.
    int f = int(-(vertical ? p.y : p.x) / s);
    const int rows = int(std::ceil(float(allData.size()) / float(std::max(1, numberOfColumns))));
    const int limit = rows - visibleCellsRowCount;
    if (f < 0 || limit <= 0) f = 0;
    else if (f >= limit) f = limit - 1;
    firstVisibleIndex = f;
    if (f == preFirstVisibleIndex) return;
    const int step = f > preFirstVisibleIndex ? 1 : -1;
    // Each passed row is visited, not just the last: a jump from 3 to 6 tests 4, 5 and 6 against
    // the anchor.
    for (int k = preFirstVisibleIndex + step;; k += step) {
        UpdateContent(k);
        if (k == f) break;
    }
    preFirstVisibleIndex = f;
}

void ScrollLoopController::UpdateContent(int k) {
    const int a = index1;
    if (k >= a + 2 && k < DatavelmoraManager::iMapvelmoraSize - 2) {
        Cover(true);
        StartRoutine(UP(k));
        index1 = k;
    } else if (k <= a - 2) {
        Cover(false);
        StartRoutine(Down(k));
        index1 = k;
    }
}

// A cloud over the view while the pages are rebuilt; scrolling waits for the pages to open it.
void ScrollLoopController::Cover(bool upper) {
    MapController* map = MapController::controller.TryGet();
    engine::SkeletonGraphic* cloud = map ? (upper ? map->loadCloudUP : map->loadCloudDown).TryGet() : nullptr;
    if (cloud) {
        cloud->gameObject().SetActive(true);
        cloud->SetSkeletonData(cloud->skeletonData());
        cloud->SetAnimation(0, "static", true);
    }
    if (scrollRect) scrollRect->SetVertical(false);
}

void ScrollLoopController::ShowAround(int k) {
    for (int page : {k, k - 1, k - 2, k + 1, k + 2, k + 3}) ShowCell(page);
}

// From anchor 5 to 7, pages 3 and 4 give up their cells, 5 to 8 keep theirs, and 9 and 10 take the
// freed two. Freeing must come first, as ShowCell does nothing on an empty pool.
engine::Routine ScrollLoopController::UP(int k) {
    co_await engine::WaitSeconds(0.01f);
    for (int page : {k - 3, k - 4, k - 5}) FreeCell(page);
    ShowAround(k);
}

// From anchor 5 to 3, pages 6 to 8 are freed, then 1, 2 and 6 are shown, so page 6 is set up anew.
engine::Routine ScrollLoopController::Down(int k) {
    co_await engine::WaitSeconds(0.01f);
    for (int page : {k + 3, k + 4, k + 5}) FreeCell(page);
    ShowAround(k);
}

} // namespace game

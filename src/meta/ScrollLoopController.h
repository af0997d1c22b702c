#pragma once
// A looping scroller: a few cells serve a long list of pages in a scroll view. It keeps the cells of
// the pages around an anchor page; once the view has moved two pages away from the anchor it covers
// the view with a cloud, rebuilds the cells around the new place and lets the pages open the cloud
// again once they are set up. Scrolling is off from a rebuild's start until then.
#include <list>
#include <vector>

#include "meta/ScrollCell.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"
#include "platform/ui/ScrollRect.h"

namespace game {

class ScrollLoopController : public engine::Component {
public:
    static constexpr int kCells = 6;

    // A page list: one slot per page; the cells are made on the first call.
    void initWithData(const std::vector<int>& cellDataList);
    // Rebuilds around page mapid of maxMap pages.
    void SetMap(int mapid, int maxMap);
    void ShowCell(int k);
    void FreeCell(int k);
    // The cell showing page k, or none.
    ScrollCell* CellOf(int k) const;

    // Set in the scene.
    engine::Vec2 CellSize{50, 50};
    engine::Vec2 cellOffset;
    engine::Ref<engine::ScrollRect> scrollRect;
    const engine::Template* cellTemplate = nullptr;
    bool vertical = true;  // the scroll axis (its scroll view's vertical switch goes off during rebuilds)
    int numberOfColumns = 1;
    int visibleCellsRowCount = 1;
    // State.
    int firstVisibleIndex = 0;
    int preFirstVisibleIndex = 0;
    std::vector<int> allData;
    bool initFinish = false;
    std::list<engine::Ref<ScrollCell>> localCellsPool;
    std::vector<engine::Ref<ScrollCell>> cellsInUse;
    int index1 = 0;  // the anchor: the page the cells were last rebuilt around

protected:
    void Update() override;

private:
    void UpdateContent(int k);
    void Cover(bool upper);
    engine::Routine UP(int k);
    engine::Routine Down(int k);
    void ShowAround(int k);
};

} // namespace game

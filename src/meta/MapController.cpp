/*
 * Places the page map at the player's level and hands the scroller its page numbers. Start must
 * fill mapposTmp before SetMapPos runs, because SetMapPos looks the current level's height up
 * there. SetMapPos then picks the page, ScrollTo moves the content, and IEBtn sets the people icon
 * above the button after a short wait. IEBtn and OpenNextLevelBtn both do nothing while
 * NextLevelBtn is empty.
 */
#include "meta/MapController.h"

#include <cmath>

#include "data/DataMapBtnConf.h"
#include "data/UserData.h"
#include "platform/ui/Button.h"
#include "platform/core/Statics.h"
#include "play/board/DatavelmoraManager.h"

namespace game {

namespace {
engine::StaticReset reset_("MapController", [] { MapController::controller.Reset(); });

constexpr float kIconAbove = 125;
constexpr float kBelowCentre = 300;

void Open(engine::SkeletonGraphic* cloud, const char* animation) {
    if (!cloud || !cloud->gameObject().activeSelf()) return;
    // The callback holds a Ref and tests it, because the cloud's object may be gone before the
    // animation completes.
    const engine::Ref<engine::GameObject> obj = &cloud->gameObject();
    cloud->SetAnimation(0, animation, false)->onComplete = [obj](engine::TrackEntry&) {
        if (obj) obj->SetActive(false);
    };
}
} // namespace

void MapController::Start() {
    maxLevel = DatavelmoraManager::iLevelvelmoraMax;
    mapCount = DatavelmoraManager::iMapvelmoraSize;
    controller = this;
    LoadMapCount = 0;
    if (MapScrollView) MapScrollView->SetSizeDelta({kPageWidth, float(mapCount) * kPageHeight});

    // Row i at (x + 360, 1280 - y) of its page; level L on row ((L - 1) mod 52) + 1.
    const DataMapBtnConf& table = DataMapBtnConf::Instance();
    // Slot 0 stays unused, so a row's id is also its index. A row with x -100 and y 900 becomes
    // (260, 380).
    mapposTmp2.assign(kTableRows + 1, {});
    for (int i = 1; i <= kTableRows; ++i) {
        const std::string id = std::to_string(i);
        mapposTmp2[size_t(i)] = {float(table.GetKeyAndType_Int(id, DataMapBtnConfType::x)) + kPageWidth / 2,
                                 kPageHeight - float(table.GetKeyAndType_Int(id, DataMapBtnConfType::y))};
    }
    mapposTmp.assign(size_t(maxLevel) + 1, {});
    // Level 52 reads row 52, and level 53 starts again at row 1.
    for (int L = 1; L <= maxLevel; ++L) mapposTmp[size_t(L)] = mapposTmp2[size_t((L - 1) % kTableRows + 1)];

    std::vector<int> pages(static_cast<size_t>(mapCount));
    for (int k = 0; k < mapCount; ++k) pages[size_t(k)] = k;
    if (!scroll) return;
    scroll->initWithData(pages);
    SetMapPos();
}

void MapController::SetMapPos() {
    if (!scroll) return;
    const int P = UserData::DB_PassLevel();
    if (P < 4) {
        scroll->SetMap(0, mapCount);
        return;
    }
    // mapposTmp ends at maxLevel, so a higher level must not reach the lookup below.
    if (P > maxLevel) return;
    // Level 13 gives page 0, level 14 page 1.
    const int m = (P - 1) / kLevelsPerPage;
    scroll->SetMap(m, mapCount);
    ScrollTo(m, mapposTmp[size_t(P)].y);
    StartRoutine(IEBtn());
}

// The current level's page in view, its button 300 units below the view's middle.
void MapController::ScrollTo(int m, float y) {
    // For page 1 and y 500.7 the content goes to -1280 - 500 - 300 = -2080; the fraction of y is
    // dropped.
    if (MapScrollView)
        MapScrollView->transform().SetLocalPosition({-kPageWidth / 2, -kPageHeight * float(m) - std::trunc(y) - kBelowCentre, 0});
}

engine::Routine MapController::IEBtn() {
    co_await engine::WaitSeconds(0.1f);
    // The icon 125 units above the current button, on its page (the page height is the cells').
    MapBtn* next = NextLevelBtn.TryGet();
    if (!next || !PeopleObjIcon) co_return;
    const int P = UserData::DB_PassLevel();
    const engine::Vec2 at = engine::RectTransform::Ensure(next->gameObject()).anchoredPosition();
    // For level 14 with its button at y 200, the icon goes to 200 + 1280 + 125 = 1605.
    PeopleObjIcon->transform().SetLocalPosition(
        {at.x, at.y + float((P - 1) / kLevelsPerPage) * kPageHeight + kIconAbove, 0});
}

void MapController::OpenNextLevelBtn() {
    MapBtn* next = NextLevelBtn.TryGet();
    if (!next) return;
    if (auto* button = next->gameObject().GetComponent<engine::Button>()) button->SetInteractable(true);
    MapBtn* keeper = TempSaveNowPassBtn.TryGet();
    for (const engine::Template* t : {parUI_levelUnlockObj, parUI_levelSelectObj}) {
        if (!t) continue;
        engine::GameObject* copy = t->Instantiate(&next->gameObject());
        engine::RectTransform::Ensure(*copy).SetAnchoredPosition({0, 15});
        // The keeper's field is chosen by which template was copied; without a keeper the copies
        // are still made.
        if (keeper) (t == parUI_levelUnlockObj ? keeper->_parUI_levelUnlockObj : keeper->_parUI_levelSelectObj) = copy;
    }
}

void MapController::OpenClouds() {
    if (scroll && scroll->scrollRect) scroll->scrollRect->SetVertical(true);
    Open(loadCloudUP.TryGet(), "open1");
    Open(loadCloudDown.TryGet(), "open2");
}

} // namespace game

/*
 * Fills a reused page of the map for its current data index: the background first, then either the
 * closing cloud or the level buttons. InitBtn makes the buttons once per cell, and UpBtns moves
 * and relabels them on each later fill. All cells share the MapController, whose two load counters
 * decide when closeCloud may open the clouds.
 */
#include "meta/MapCell.h"

#include "data/UserData.h"
#include "meta/MapController.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"

namespace game {

namespace {
constexpr float kPageWidth = 720, kPageHeight = 1280;
constexpr float kIconAbove = 125;
} // namespace

engine::SpriteRef MapCell::GetAssetBundleObj(const std::string& objName, int) {
    return engine::Resources::SpriteFromTexture("VelmoraImg/" + objName, 0, 0, kPageWidth, kPageHeight, {0.5f, 0.5f});
}

void MapCell::configureCellData() {
    MapController* map = MapController::controller.TryGet();
    if (!map) return;
    const int d = DataIndex();
    // This counter rises before the picture is fetched and mapLoadEndCount after it, so equal
    // counts mean no page is halfway through.
    map->LoadMapCount += 1;
    // Four backgrounds repeat: indexes 0 to 3 use pictures 1 to 4, and index 4 starts again at 1.
    if (image) image->SetSprite(GetAssetBundleObj("velmoramp" + std::to_string(d % 4 + 1), 0));
    map->mapLoadEndCount += 1;
    if (map->LoadMapCount == map->mapLoadEndCount) StartRoutine(closeCloud());

    // The last index carries no levels. Its button layer must be hidden explicitly, since it isn't
    // a child of the cell.
    if (d == map->mapCount - 1) {
        if (LastCloud) LastCloud->SetActive(true);
        if (MapBtnPar) MapBtnPar->SetActive(false);
        return;
    }
    if (LastCloud) LastCloud->SetActive(false);
    if (!initBtn) InitBtn();
    UpBtns();
}

void MapCell::InitBtn() {
    // Set before the checks, so a cell lacking a template or parent doesn't try again; UpBtns then
    // finds no layer and returns.
    initBtn = true;
    engine::GameObject* content = gameObject().parent();
    if (!MapBtnParObj || !BtnObj || !content) return;
    engine::GameObject* par = MapBtnParObj->Instantiate(content);
    MapBtnPar = par;
    for (int i = 0; i < kButtons; ++i) {
        engine::GameObject* b = BtnObj->Instantiate(par);
        if (auto* btn = b->GetComponent<MapBtn>()) Btns.emplace_back(btn);
    }
    // The player's icon stays over the buttons.
    if (MapController* map = MapController::controller.TryGet())
        if (map->PeopleObjIcon) map->PeopleObjIcon->SetAsLastSibling();
}

void MapCell::UpBtns() {
    MapController* map = MapController::controller.TryGet();
    engine::GameObject* par = MapBtnPar.TryGet();
    if (!map || !par) return;
    par->SetActive(true);
    // The layer is the cell's sibling and doesn't follow it, so the position is copied on each
    // fill.
    engine::RectTransform::Ensure(*par).SetAnchoredPosition(engine::RectTransform::Ensure(gameObject()).anchoredPosition());
    // All buttons are hidden first because the loop below can stop early, which would leave levels
    // of the previous page visible.
    for (const engine::Ref<MapBtn>& b : Btns)
        if (b) b->gameObject().SetActive(false);
    const int d = DataIndex();
    for (int i = 0; i < kButtons && i < int(Btns.size()); ++i) {
        // Levels count from 1: the first button of page 0 is level 1, that of page 1 is kButtons +
        // 1. mapposTmp is indexed by level, so its entry 0 isn't used here.
        const int L = kButtons * d + i + 1;
        // The pages run past the last level: their buttons stay hidden.
        if (L >= int(map->mapposTmp.size())) break;
        UpBtn(map->mapposTmp[size_t(L)].x, map->mapposTmp[size_t(L)].y, L, i);
    }
}

void MapCell::UpBtn(float x, float y, int level, int index) {
    MapController* map = MapController::controller.TryGet();
    MapBtn* b = index < int(Btns.size()) ? Btns[size_t(index)].TryGet() : nullptr;
    if (!map || !b) return;
    const int P = UserData::DB_PassLevel();
    engine::GameObject& obj = b->gameObject();
    obj.SetActive(true);
    engine::RectTransform::Ensure(obj).SetAnchoredPosition({x, y});
    // This name is what MapBtn::Level reads on a tap, so it must be the plain number.
    obj.SetName(std::to_string(level));
    // A level the game ships no layout for shows locked.
    const bool locked = level > P || !levelmanagersCandy::HasLayout(level);
    // If P is 7 and the layouts exist, level 6 shows three stars, level 7 is open without stars
    // and level 8 is locked.
    b->SetStarLv(level < P && !locked ? 3 : 0);
    b->SetLevel(level);
    if (b->image) {
        const auto& sprites = locked ? map->MapBtnType2 : map->MapBtnType1;
        if (!sprites.empty()) b->image->SetSprite(sprites[0]);
    }
    // Locked buttons stay pressable too; MapBtn::SelectLevel is what turns their taps away.
    if (auto* button = obj.GetComponent<engine::Button>()) button->SetInteractable(true);
    // The icon's position is relative to the whole content, so the page offset is added: y = 300
    // on page 2 gives 300 + 2560 + 125 = 2985.
    if (level != P) return;
    // The current level: the player's icon above it, its button remembered, the marker on it.
    if (map->PeopleObjIcon)
        map->PeopleObjIcon->transform().SetLocalPosition({x, y + kPageHeight * float(DataIndex()) + kIconAbove, 0});
    map->NextLevelBtn = b;
    if (map->parUI_levelSelectObj) {
        engine::GameObject* marker = map->parUI_levelSelectObj->Instantiate(&obj);
        engine::RectTransform::Ensure(*marker).SetAnchoredPosition({0, 15});
        b->_parUI_levelSelectObj = marker;
    }
}

engine::Routine MapCell::closeCloud() {
    // Another page may start loading during the wait, so the counters are compared again
    // afterwards and the controller is looked up only then.
    co_await engine::WaitSeconds(0.2f);
    MapController* map = MapController::controller.TryGet();
    if (!map || map->LoadMapCount != map->mapLoadEndCount) co_return;
    map->OpenClouds();
}

} // namespace game

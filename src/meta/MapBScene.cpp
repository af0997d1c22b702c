/*
 * Assembles the page map in code, from the scene down to the stars on a button. Register files the
 * builders under their paths, and BuildMap puts the mask, scroll view, loop controller and
 * MapController on one object and connects them. Templates are looked up by path while the map and
 * cells are built, so Register has to run first. The cell, button layer and button builders
 * prepare the fields that MapCell and MapBtn later rely on.
 */
#include "meta/MapBScene.h"

#include "meta/MapCell.h"
#include "meta/MapController.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "shell/AnimSkeleton.h"
#include "shell/ShellScenes.h"
#include "shell/UiBuild.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kPage{MapController::kPageWidth, MapController::kPageHeight};
constexpr Vec2 kButton{112, 112};

// Places an object by its parent's bottom-left corner, so positions count right and up from there.
// Cells and button layers share this frame, which lets MapCell copy a position from one to the
// other unchanged.
void BottomLeft(engine::RectTransform& rt) {
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
}

// The picture ignores the pointer, so an effect lying over a button doesn't swallow its taps.
void Effect(GameObject& root, const char* sprite, Vec2 size) {
    engine::RectTransform::Ensure(root).SetSizeDelta(size);
    root.AddComponent<engine::Image>()->SetSprite(engine::Resources::LoadSprite(sprite));
    root.GetComponent<engine::Image>()->SetRaycastTarget(false);
}
} // namespace

void MapBScene::Register() {
    engine::Templates::Register(kCellPath, BuildCell);
    engine::Templates::Register(kBtnPath, BuildBtn);
    engine::Templates::Register(kBtnParPath, BuildBtnPar);
    // The star burst and the unlock effect use the same sprite at different sizes.
    engine::Templates::Register(kStarFxPath, [](GameObject& g) { Effect(g, "unlock_burst", {90, 90}); });
    engine::Templates::Register(kSelectPath, [](GameObject& g) { Effect(g, "mapb_select", {150, 150}); });
    engine::Templates::Register(kUnlockPath, [](GameObject& g) { Effect(g, "unlock_burst", {200, 200}); });
    engine::SceneManager::Register(kSceneName, Build);
}

void MapBScene::Build() {
    ShellScenes::BuildSceneRoots(false);
    GameObject* canvas = ui::MakeCanvas("MapBCanvas", 0);
    BuildMap(canvas);
}

MapController* MapBScene::BuildMap(GameObject* parent) {
    engine::Image* viewImage = ui::MakeImage(parent, "MapB", "", kPage, {}, engine::Color(0.45f, 0.7f, 0.4f, 1));
    GameObject* view = &viewImage->gameObject();
    engine::RectTransform::Ensure(*view).StretchToParent();
    // Clips the scrolled pages to the view; without it the neighbouring pages would show outside.
    view->AddComponent<engine::Mask>();
    auto* scrollRect = view->AddComponent<engine::ScrollRect>();
    scrollRect->SetHorizontal(false);
    auto* scroll = view->AddComponent<ScrollLoopController>();
    auto* map = view->AddComponent<MapController>();

    // The scrolled stack: its bottom-left corner placed from the view's middle; page 0 fills the view.
    GameObject* contentObj = ui::MakeRect(view, "MapScrollView", kPage);
    auto& content = engine::RectTransform::Ensure(*contentObj);
    content.SetPivot({0, 0});
    content.SetAnchoredPosition({-kPage.x / 2, -kPage.y / 2});
    scrollRect->SetContent(&content);
    scroll->scrollRect = scrollRect;
    // A cell is as large as the view, so with one column and one visible row each data index
    // stands for a full page.
    scroll->CellSize = kPage;
    scroll->cellOffset = {0, 0};
    scroll->vertical = true;
    scroll->numberOfColumns = 1;
    scroll->visibleCellsRowCount = 1;
    scroll->cellTemplate = engine::Templates::Find(kCellPath);

    map->scroll = scroll;
    map->MapScrollView = &content;
    // One sprite per list is enough, as MapCell::UpBtn reads entry 0 and leaves the picture as it
    // is when the list is empty.
    map->MapBtnType1 = {engine::Resources::LoadSprite("mapb_bt_open")};
    map->MapBtnType2 = {engine::Resources::LoadSprite("mapb_bt_locked")};
    map->LeveStarsAniObj = engine::Templates::Find(kStarFxPath);
    map->parUI_levelSelectObj = engine::Templates::Find(kSelectPath);
    map->parUI_levelUnlockObj = engine::Templates::Find(kUnlockPath);
    // The icon is a child of the content, not of a page, so it scrolls along with the map and
    // isn't tied to a reused cell.
    engine::Image* icon = ui::MakeImage(contentObj, "PeopleObjIcon", "mapb_player", {96, 112});
    icon->SetRaycastTarget(false);
    BottomLeft(engine::RectTransform::Ensure(icon->gameObject()));
    // Overrides the corner pivot just set, so that a position given to the icon marks its middle.
    engine::RectTransform::Ensure(icon->gameObject()).SetPivot({0.5f, 0.5f});
    map->PeopleObjIcon = &icon->gameObject();

    // The two cloud covers over the view, hidden until a rebuild.
    for (auto* cloud : {&map->loadCloudUP, &map->loadCloudDown}) {
        // The loop walks over pointers to the two fields, so comparing addresses tells which cloud
        // is being made.
        GameObject* obj = ui::MakeStretched(view, cloud == &map->loadCloudUP ? "loadCloudUP" : "loadCloudDown");
        *cloud = AnimSkeleton::AddToObject_UI(*obj, "mapcloud");
        obj->SetActive(false);
    }
    return map;
}

void MapBScene::BuildCell(GameObject& root) {
    auto& rt = engine::RectTransform::Ensure(root);
    BottomLeft(rt);
    rt.SetSizeDelta(kPage);
    auto* cell = root.AddComponent<MapCell>();
    cell->image = root.AddComponent<engine::Image>();
    // The page picture takes no pointer events, so it can't block the buttons, which sit on a
    // separate layer beside the cell.
    cell->image->SetRaycastTarget(false);
    cell->BtnObj = engine::Templates::Find(kBtnPath);
    cell->MapBtnParObj = engine::Templates::Find(kBtnParPath);
    engine::Image* last = ui::MakeImage(&root, "LastCloud", "mapb_lastcloud", kPage);
    engine::RectTransform::Ensure(last->gameObject()).StretchToParent();
    last->gameObject().SetActive(false);
    cell->LastCloud = &last->gameObject();
}

// An empty layer with the size and corner of a page; MapCell fills it with buttons.
void MapBScene::BuildBtnPar(GameObject& root) {
    auto& rt = engine::RectTransform::Ensure(root);
    BottomLeft(rt);
    rt.SetSizeDelta(kPage);
}

void MapBScene::BuildBtn(GameObject& root) {
    auto& rt = engine::RectTransform::Ensure(root);
    // Only the anchors go to the corner, so button coordinates count from the layer's bottom left
    // while the pivot keeps its default.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta(kButton);
    auto* b = root.AddComponent<MapBtn>();
    b->image = root.AddComponent<engine::Image>();
    b->image->SetSprite(engine::Resources::LoadSprite("mapb_bt_open"));
    auto* button = root.AddComponent<engine::Button>();
    // The listener holds a checked reference, so a tap arriving after the component is gone does
    // nothing.
    const engine::Ref<MapBtn> ref = b;
    button->AddListener([ref] {
        if (ref) ref->SelectLevel();
    });
    b->levelText = ui::MakeText(&root, "levelText", "", {100, 60}, {0, 2}, 40);
    // Three empty places in an arc above the button, each holding its lit star.
    static constexpr Vec2 kPlaces[3] = {{-36, 58}, {0, 68}, {36, 58}};
    std::vector<engine::Image*> lit, empty;
    for (const Vec2 at : kPlaces) {
        engine::Image* place = ui::MakeImage(&root, "starPlace", "mapb_star_empty", {38, 38}, at);
        place->SetRaycastTarget(false);
        // The lit star is a child of its empty place. Hiding the place therefore hides the star
        // too, and local position zero is the spot PopStar moves it to.
        engine::Image* star = ui::MakeImage(&place->gameObject(), "star", "hud_star", {38, 38});
        star->SetRaycastTarget(false);
        empty.push_back(place);
        lit.push_back(star);
    }
    // The order matters: MapBtn treats entries 0 to 2 as lit stars and everything from 3 on as
    // places.
    for (engine::Image* s : lit) b->starLv.emplace_back(s);
    for (engine::Image* s : empty) b->starLv.emplace_back(s);
}

} // namespace game

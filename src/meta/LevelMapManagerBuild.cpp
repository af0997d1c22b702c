// The first level map as the map scene holds it: the view and its scrolled column, the first map with
// seven buttons, the ring of four panels of twenty on the winding path, the marker and the balloon.
#include <cmath>

#include "meta/LevelMapManager.h"
#include "meta/NestedScrollRect.h"
#include "platform/io/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "shell/UiBuild.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kFirstButtons = 7;
constexpr int kPanelButtons = 20;
constexpr Vec2 kButtonSize{116, 116};

// The path winds across the map: two full swings per panel, so that it leaves a panel's top where the
// next panel's path begins (the middle, heading right). The first map's path ends there too.
constexpr float kSwing = 210;
constexpr float kPeriod = LevelMapManager::kPanelHeight / 2;
float PathX(float y) { return kSwing * std::sin(2 * 3.14159265f * y / kPeriod); }

// Button i of a ring panel, above the panel's bottom.
Vec2 PanelButton(int i) {
    const float y = (float(i) + 0.5f) * LevelMapManager::kPanelHeight / float(kPanelButtons);
    return {PathX(y), y};
}
// Button i of the first map: the path comes up from the bottom and meets the panels' path at its top.
Vec2 FirstButton(int i) {
    const float y = 230 + float(i) * 235;
    return {PathX(y - LevelMapManager::kFirstHeight), y};
}

LevelMapButton* MakeButton(GameObject* parent, Vec2 at) {
    engine::Button* b = ui::MakeButton(parent, "Level", "", kButtonSize, {}, "mapa_bt_gray");
    auto& rt = engine::RectTransform::Ensure(b->gameObject());
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetAnchoredPosition(at);
    auto* item = b->gameObject().AddComponent<LevelMapButton>();
    item->image = b->gameObject().GetComponent<engine::Image>();
    item->text = ui::MakeText(&b->gameObject(), "Text", "", {100, 60}, {0, 4}, 42);
    GameObject* stars = ui::MakeRect(&b->gameObject(), "starObj", {120, 44}, {0, -58});
    item->starObj = stars;
    for (int s = 0; s < 3; ++s) {
        engine::Image* star = ui::MakeImage(stars, "star" + std::to_string(s), "hud_star", {38, 38},
                                            {float(s - 1) * 36, s == 1 ? 6.0f : 0.0f});
        star->SetRaycastTarget(false);
        item->starObjs.emplace_back(&star->gameObject());
    }
    const engine::Ref<LevelMapButton> ref = item;
    b->AddListener([ref] {
        if (ref) ref->Click();
    });
    return item;
}

LevelMap* MakeMap(GameObject* content, const std::string& name, const std::string& art, float height, Vec2 at) {
    engine::Image* bg = ui::MakeImage(content, name, art, {720, height});
    auto& rt = engine::RectTransform::Ensure(bg->gameObject());
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition(at);
    return bg->gameObject().AddComponent<LevelMap>();
}

} // namespace

LevelMapManager* LevelMapManager::Build(GameObject* parent, Vec2 viewSize) {
    // The view: a vertical list, its drags' start also told to the pager (wired by the scene).
    engine::Image* viewImage = ui::MakeImage(parent, "LevelMap", "", viewSize, {}, engine::Color(0.36f, 0.62f, 0.3f, 1));
    GameObject* view = &viewImage->gameObject();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    view->AddComponent<NestedScrollRect>();
    auto* map = view->AddComponent<LevelMapManager>();
    map->scrollRect = scroll;
    map->mapCanvas = &engine::RectTransform::Ensure(*view);

    GameObject* content = ui::MakeRect(view, "Content", {720, kFirstHeight});
    auto& crt = engine::RectTransform::Ensure(*content);
    crt.SetAnchors({0.5f, 0}, {0.5f, 0});
    crt.SetPivot({0.5f, 0});
    crt.SetAnchoredPosition({0, 0});
    scroll->SetContent(&crt);
    map->rect = &crt;

    // The ring first: the first map is drawn over the ring panel that waits below it.
    std::vector<LevelMap*> ring;
    for (int r = 0; r < kRing; ++r) {
        LevelMap* panel = MakeMap(content, "MapPanel" + std::to_string(r), "mapa_panel", kPanelHeight,
                                  {0, float(r) * kPanelHeight + kFirstHeight});
        for (int i = 0; i < kPanelButtons; ++i) panel->levelMapButtons.emplace_back(MakeButton(&panel->gameObject(), PanelButton(i)));
        ring.push_back(panel);
    }
    LevelMap* first = MakeMap(content, "FirstMap", "mapa_first", kFirstHeight, {0, 0});
    for (int i = 0; i < kFirstButtons; ++i) first->levelMapButtons.emplace_back(MakeButton(&first->gameObject(), FirstButton(i)));
    map->levelMaps.emplace_back(first);
    for (LevelMap* panel : ring) {
        map->levelMaps.emplace_back(panel);
        map->levelMapRects.emplace_back(panel);
    }

    engine::Image* marker = ui::MakeImage(content, "mapPassBtWarnImg", "mapa_ring", {170, 170});
    marker->SetRaycastTarget(false);
    map->mapPassBtWarnImg = &marker->gameObject();
    // The balloon floats above the button it stands on.
    GameObject* balloon = ui::MakeRect(content, "balloon", {10, 10});
    ui::MakeImage(balloon, "Img", "mapa_balloon", {128, 176}, {0, 120})->SetRaycastTarget(false);
    balloon->SetActive(false);
    map->balloon = balloon;
    // Both stand in the content's space from its bottom: the content grows upward at start, which would
    // move anything anchored to its middle.
    for (GameObject* g : {&marker->gameObject(), balloon}) engine::RectTransform::Ensure(*g).SetAnchors({0.5f, 0}, {0.5f, 0});

    map->blueBt = engine::Resources::LoadSprite("mapa_bt_blue");
    map->redBt = engine::Resources::LoadSprite("mapa_bt_red");
    map->huiBt = engine::Resources::LoadSprite("mapa_bt_gray");

    const engine::Ref<LevelMapManager> ref = map;
    scroll->onValueChanged.Add([ref](Vec2) {
        if (ref) ref->RefreshMapPos();
    });
    return map;
}

} // namespace game

#include "meta/MapScene.h"

#include "meta/LevelSceneUI.h"
#include "meta/LevelScrollView.h"
#include "meta/MapOpenPanel.h"
#include "meta/PhbUI.h"
#include "meta/RewardManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollRect.h"
#include "shell/SceneType.h"
#include "shell/ShellScenes.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr int kPages = 3;
constexpr float kBottomBarHeight = 120;
const Color kSky(0.55f, 0.82f, 0.98f, 1);
} // namespace

void MapScene::Register() {
    engine::Templates::Register(kPropObjPath, BuildPropObj);
    engine::Templates::Register(MapOpenPanel::kButtonPath, MapOpenPanel::BuildButtonTemplate);
    engine::SceneManager::Register(SceneName(SceneType::velmoraditu), Build);
}

// A flying reward icon: inactive, its children the icons of a bundle's kinds.
void MapScene::BuildPropObj(GameObject& root) {
    engine::RectTransform::Ensure(root).SetSizeDelta({110, 110});
    for (int i = 0; i < 3; ++i)
        ui::MakeImage(&root, "icon" + std::to_string(i), "", {96, 96}, {float(i - 1) * 40, 0})->SetRaycastTarget(false);
    root.SetActive(false);
}

void MapScene::Build() {
    // Entered from the start scene directly (no loading screen), the map names itself, as the board
    // interface does for the board.
    Transition::currentSceneType = SceneType::velmoraditu;
    ShellScenes::BuildSceneRoots(false);
    RewardManager::Ensure();  // kept across scenes: the board's grants show on it too
    engine::Camera::main()->SetBackgroundColor(kSky);  // the bars beside a wide window's play area
    GameObject* canvas = ui::MakeCanvas("MapCanvas", 0);
    canvas->AddComponent<engine::Animator>()->SetController("mapani");

    // The pager: the scroll view and the pager on one object, over the whole screen; its content is
    // three pages wide (the controller sets the width again at start) and shows the middle page.
    engine::Image* pagerImage = ui::MakeImage(canvas, "LevelScrollView", "", {kPageWidth, kPageHeight}, {}, kSky);
    GameObject* pagerObj = &pagerImage->gameObject();
    engine::RectTransform::Ensure(*pagerObj).StretchToParent();
    auto* scroll = pagerObj->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    auto* pager = pagerObj->AddComponent<LevelScrollView>();
    pager->scrollRect = scroll;
    pager->m_dragNum = 2;
    GameObject* pages = ui::MakeStretched(pagerObj, "Pages");
    auto& content = engine::RectTransform::Ensure(*pages);
    const float width = (kPageWidth + 100) * kPages;
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({width, 0});
    content.SetAnchoredPosition({-(width - kPageWidth) / 2, 0});
    scroll->SetContent(&content);
    // Page i stands where the pager's position i / 2 shows it: at the left edge, the middle, the right.
    GameObject* page[kPages];
    for (int i = 0; i < kPages; ++i) {
        page[i] = ui::MakeRect(pages, "Page" + std::to_string(i), {kPageWidth, 0});
        auto& rt = engine::RectTransform::Ensure(*page[i]);
        rt.SetAnchors({0.5f * float(i), 0}, {0.5f * float(i), 1});
        rt.SetPivot({0.5f * float(i), 0.5f});
        rt.SetAnchoredPosition({0, 0});
    }

    // The controller on the top layer: reward icons fly on it, over the pages and the bar.
    GameObject* top = ui::MakeStretched(canvas, "LevelSceneUI");
    auto* controller = top->AddComponent<LevelSceneUI>();
    controller->levelScrollView = pager;
    controller->rect = &content;
    controller->propObj = engine::Templates::Find(kPropObjPath);
    controller->mapani = canvas->GetComponent<engine::Animator>();

    MapOpenPanel::Build(page[0]);
    BuildStartPage(page[1], *controller, *pager);
    BuildTownPage(page[2], *pager);
    BuildBottomBar(canvas, *controller);
    top->SetAsLastSibling();

    // The guide mask and its finger, shown by the guides of later features.
    engine::Image* mask = ui::MakeImage(top, "mask", "", {kPageWidth, kPageHeight}, {}, Color(0, 0, 0, 0.6f));
    engine::RectTransform::Ensure(mask->gameObject()).StretchToParent();
    mask->gameObject().SetActive(false);
    controller->mask = &mask->gameObject();
    engine::Image* finger = ui::MakeImage(top, "fingerObj", "hand_point", {120, 120});
    finger->SetRaycastTarget(false);
    finger->gameObject().SetActive(false);
    controller->fingerObj = &finger->gameObject();
}

void MapScene::BuildBottomBar(GameObject* canvas, LevelSceneUI& controller) {
    engine::Image* bar = ui::MakeImage(canvas, "DownBar", "map_bottombar", {kPageWidth, kBottomBarHeight});
    auto& rt = engine::RectTransform::Ensure(bar->gameObject());
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition({0, 0});
    static constexpr const char* kIcons[kPages] = {"map_tab_worlds", "map_tab_home", "map_tab_town"};
    static constexpr const char* kLabels[kPages] = {"MapWorlds", "MapHome", "MapTown"};
    std::vector<engine::Text*> labels;
    const engine::Ref<LevelSceneUI> ref = &controller;
    for (int i = 0; i < kPages; ++i) {
        engine::Button* b = ui::MakeButton(&bar->gameObject(), "DownBt" + std::to_string(i), "", {220, 112},
                                           {float(i - 1) * 236, 0}, "map_tab");
        ui::MakeImage(&b->gameObject(), "Icon", kIcons[i], {70, 70}, {0, 14})->SetRaycastTarget(false);
        engine::Text* label = ui::MakeText(&b->gameObject(), "Label", kLabels[i], {200, 34}, {0, -36}, 26);
        label->SetBestFit(true);
        labels.push_back(label);
        b->AddListener([ref, i] {
            if (ref) ref->DownBtClick(i);
            if (PhbUI* phb = PhbUI::instance.TryGet(); phb && i == 2) phb->ClickInPhb();  // the town's leaderboard
        });
    }
    ui::Translate(bar->gameObject(), labels);
}

} // namespace game

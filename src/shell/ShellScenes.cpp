/*
 * Builds the start scene and the objects shared by the scenes: bridges, camera, panel root and
 * resource registry. Register only hands BuildStartScene to the scene manager, which runs it when
 * that scene is loaded by name. BuildSceneRoots must run before a scene's own content, since that
 * content may rely on the main camera it creates. The panel root is built anew each time, and
 * MyUiManager keeps the first one.
 */
#include "shell/ShellScenes.h"

#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "shell/CameraSize.h"
#include "shell/CameraTr.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/SceneType.h"
#include "shell/TopBar.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"
#include "shell/velmorastartselect.h"

namespace game {

using engine::Color;
using engine::GameObject;

void ShellScenes::Register() {
    engine::SceneManager::Register(SceneName(SceneType::velmoralogin), BuildStartScene);
    // A grant without its display counts the top bar's coins up.
    velmorapaymanagers::coinCountUp = [](float seconds) {
        // The bar is looked up at each call, so one installed after Register is still found; with
        // none, the grant shows no count-up.
        if (TopBar* top = TopBar::Current()) top->RefreshAnim(seconds);
    };
}

GameObject* ShellScenes::BuildUiRoot() {
    GameObject* root = GameObject::Create("MyUiManager");
    GameObject* camObj = GameObject::Create("UICamera", root);
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetUiCamera(true);

    // The UI canvas: the reference 720 x 1280 matched on width unless the screen is wide.
    GameObject* setting = GameObject::Create("UISetting", root);
    engine::RectTransform::Ensure(*setting);
    setting->AddComponent<engine::Canvas>()->SetSortingOrder(kPanelRootOrder);
    // Starts matched on width; MyUiManager's shipei changes it to height on a wide screen.
    setting->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0);

    auto* mgr = root->AddComponent<MyUiManager>();
    mgr->UISetting = setting;
    mgr->uILayerDatas._Camera = cam;
    // One parent per MyUILayer value, in the order of the enum; CreateInstance puts new panels
    // under them.
    mgr->uILayerDatas._meun = ui::MakeStretched(setting, "_meun");
    mgr->uILayerDatas._nor = ui::MakeStretched(setting, "_nor");
    mgr->uILayerDatas._multiple = ui::MakeStretched(setting, "_multiple");
    mgr->uILayerDatas._mul = ui::MakeStretched(setting, "_mul");
    return root;
}

GameObject* ShellScenes::BuildCamera(bool boardCamera) {
    GameObject* g = GameObject::Create("Main Camera");
    // UiToWorld takes its depth from this z: at -10 the plane z = 0 lies 10 units in front of the
    // camera.
    g->transform().SetLocalPosition({0, 0, -10});
    auto* cam = g->AddComponent<engine::Camera>();
    cam->SetMain(true);
    cam->SetOrthographicSize(boardCamera ? 7.77f : 12.1f);
    cam->SetBackgroundColor(Color(0.42f, 0.27f, 0.55f, 1));
    if (boardCamera) g->AddComponent<CameraTr>()->cam = cam;
    else g->AddComponent<CameraSize>();
    return g;
}

MyResources* ShellScenes::BuildResources() {
    GameObject* g = GameObject::Create("MyResources");
    auto* res = g->AddComponent<MyResources>();
    res->FillDefaults();
    return res;
}

MyResources* ShellScenes::BuildSceneRoots(bool boardCamera) {
    velmorapaymanagers::Ensure();
    velmorasdk::Ensure();
    BuildCamera(boardCamera);
    // In a later scene this root is a copy about to destroy itself, so reach the live one through
    // MyUiManager::action, not through the builder's result.
    BuildUiRoot();
    return BuildResources();
}

void ShellScenes::BuildStartScene() {
    // The scene shown is the start scene: the back key does nothing here.
    Transition::currentSceneType = SceneType::velmoralogin;
    // Has to come first: the next statement uses the main camera without a null check.
    BuildSceneRoots(false);
    const Color background(0.98f, 0.62f, 0.75f, 1);
    engine::Camera::main()->SetBackgroundColor(background);  // the bars beside a wide window's play area

    GameObject* canvas = ui::MakeCanvas("StartCanvas", 0);
    auto* bg = ui::MakeImage(canvas, "Background", "", {720, 1280}, {}, background);
    // Stretching replaces the fixed 720 x 1280 size, so the colour fills the canvas on other
    // screen shapes too.
    engine::RectTransform::Ensure(bg->gameObject()).StretchToParent();
    ui::MakeText(canvas, "Title", "Candy Puzzle", {680, 160}, {0, 300}, 88, Color(1, 1, 1, 1));

    // The start animation raises "candystart" when it ends.
    GameObject* anim = ui::MakeRect(canvas, "StartAnim", {300, 300}, {0, 0});
    anim->AddComponent<engine::Animator>()->SetController("velmorastart");
    anim->AddComponent<AnimEvents>();
    anim->AddComponent<velmorastartselect>();
    const char* candies[] = {"candy_red", "candy_orange", "candy_yellow", "candy_green", "candy_blue", "candy_purple"};
    // Centres run from -275 to 275 in steps of 110, which sets the row evenly about the middle;
    // each name is also its sprite's name.
    for (int i = 0; i < 6; ++i)
        ui::MakeImage(canvas, candies[i], candies[i], {96, 96}, {-275.0f + 110.0f * float(i), 40});

    auto* play = ui::MakeButton(canvas, "home", "Play", {300, 110}, {0, -360});
    auto* button = play->gameObject().AddComponent<home>();
    // The listener holds a reference and tests it, so a click after the component is gone does
    // nothing.
    engine::Ref<home> ref = button;
    play->AddListener([ref] {
        if (ref) ref->click();
    });
}

} // namespace game

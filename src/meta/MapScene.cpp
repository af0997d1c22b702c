#include "meta/MapScene.h"

#include "meta/LevelSceneUI.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "shell/SceneType.h"
#include "shell/ShellScenes.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

using engine::Color;
using engine::GameObject;

void MapScene::Register() { engine::SceneManager::Register(SceneName(SceneType::velmoraditu), Build); }

void MapScene::Build() {
    // Entered from the start scene directly (no loading screen), the map names itself, as the board
    // interface does for the board.
    Transition::currentSceneType = SceneType::velmoraditu;
    ShellScenes::BuildSceneRoots(false);
    const Color background(0.45f, 0.75f, 0.95f, 1);
    engine::Camera::main()->SetBackgroundColor(background);  // the bars beside a wide window's play area
    GameObject* canvas = ui::MakeCanvas("MapCanvas", 0);
    auto* bg = ui::MakeImage(canvas, "Background", "", {720, 1280}, {}, background);
    bg->SetRaycastTarget(false);
    engine::RectTransform::Ensure(bg->gameObject()).StretchToParent();
    ui::MakeText(canvas, "Title", "Level map", {600, 90}, {0, 500}, 56);  // under the top bar
    auto* controller = canvas->AddComponent<LevelSceneUI>();
    controller->levelText = ui::MakeText(canvas, "levelText", "", {600, 80}, {0, 420}, 44, Color(1.0f, 0.95f, 0.6f, 1));
    controller->levelButtons = ui::MakeRect(canvas, "levelButtons", {620, 800}, {0, 280});
}

} // namespace game

// The board interface's part of the boot: the map's quit panel, the board's win, out-of-moves and loss
// panels, the board scene's display and what the back key does on the board. The shell runs it from
// GameBoot::RegisterAll without including this layer.
#include "board_ui/ExitGamePanel.h"
#include "board_ui/GameUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/LosePanel.h"
#include "board_ui/WinPanel.h"
#include "platform/core/Templates.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"
#include "shell/ShellScenes.h"

namespace game {

namespace {

void Boot() {
    engine::Templates::Register(MyUiManager::TemplatePath(ExitGamePanel::kUIName), ExitGamePanel::BuildTemplate);
    engine::Templates::Register(MyUiManager::TemplatePath(WinPanel::kUIName), WinPanel::BuildTemplate);
    engine::Templates::Register(MyUiManager::TemplatePath(LosePanel::kUIName), LosePanel::BuildTemplate);
    engine::Templates::Register(MyUiManager::TemplatePath(LoseBuyStepPanel::kUIName), LoseBuyStepPanel::BuildTemplate);
    ShellScenes::boardDisplay = GameUI::Build;
    MyUiManager::boardBackKey = [] {
        if (GameUI::instance) GameUI::instance->ClickPaused();
    };
}

[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(Boot);

} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_board_ui_boot() {}

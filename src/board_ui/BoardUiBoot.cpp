// The board interface's part of the boot: the map's quit panel, the board's win, out-of-moves and loss
// panels, the board scene's display, what the back key does on the board, the display the board's
// rules talk to and the analytics lines of a level. The shell runs it from GameBoot::RegisterAll
// without including this layer.
#include "board_ui/ExitGamePanel.h"
#include "board_ui/GameUI.h"
#include "board_ui/GameUIHud.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/LosePanel.h"
#include "board_ui/WinPanel.h"
#include "bridge/velmorapaymanagers.h"
#include "play/PlayEvents.h"
#include "platform/core/Templates.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"
#include "shell/ShellScenes.h"

namespace game {

namespace {

// The analytics lines of a level started, won and lost.
class LevelAnalytics : public PlayListener {
public:
    void LevelStarted() override { velmorapaymanagers::EnterGame(); }
    void LevelWon() override { velmorapaymanagers::GameWin(); }
    void LevelLost() override { velmorapaymanagers::GameLose(); }
};

GameUIHud hud;
LevelAnalytics analytics;

void Boot() {
    engine::Templates::Register(MyUiManager::TemplatePath(ExitGamePanel::kUIName), ExitGamePanel::BuildTemplate);
    engine::Templates::Register(MyUiManager::TemplatePath(WinPanel::kUIName), WinPanel::BuildTemplate);
    engine::Templates::Register(MyUiManager::TemplatePath(LosePanel::kUIName), LosePanel::BuildTemplate);
    engine::Templates::Register(MyUiManager::TemplatePath(LoseBuyStepPanel::kUIName), LoseBuyStepPanel::BuildTemplate);
    ShellScenes::boardDisplay = GameUI::Build;
    MyUiManager::boardBackKey = [] {
        if (GameUI::instance) GameUI::instance->ClickPaused();
    };
    BoardHud::Install(&hud);
    PlayEvents::Listen(analytics, PlayEvents::kAnalytics);
}

[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(Boot);

} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_board_ui_boot() {}

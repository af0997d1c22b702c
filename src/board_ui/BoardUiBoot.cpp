// The board interface's part of the boot: the level panels (start, win, out of moves, loss), the small
// board dialogs and the toast, the map's quit panel, the board scene's display, what the back key does
// on the board, the display the board's rules talk to, the analytics lines of a level and the grants of
// the adverts the panels ask for. The shell runs it from GameBoot::RegisterAll without including this
// layer.
#include <string>

#include "board_ui/BuySkillPanel.h"
#include "board_ui/ExitGamePanel.h"
#include "board_ui/ExitPanel.h"
#include "board_ui/GameDebug.h"
#include "board_ui/GameUI.h"
#include "board_ui/GameUIHud.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/LosePanel.h"
#include "board_ui/PlayPanel.h"
#include "board_ui/Skill4Panel.h"
#include "board_ui/VictoryGiftPanel.h"
#include "board_ui/WinPanel.h"
#include "board_ui/braskWarnUI.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "play/PlayEvents.h"
#include "platform/core/Templates.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"
#include "shell/ShellScenes.h"

namespace game {

namespace {

// The panel of that class on screen and not closing.
template <class T>
T* Showing() {
    auto* panel = dynamic_cast<T*>(MyUiManager::GetUI(T::kUIName));
    return panel && panel->gameObject().activeInHierarchy() && !panel->isClosing() ? panel : nullptr;
}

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
    MyUiManager::RegisterTemplate<ExitGamePanel>();
    MyUiManager::RegisterTemplate<PlayPanel>();
    MyUiManager::RegisterTemplate<VictoryGiftPanel>();
    MyUiManager::RegisterTemplate<WinPanel>();
    MyUiManager::RegisterTemplate<LosePanel>();
    MyUiManager::RegisterTemplate<LoseBuyStepPanel>();
    MyUiManager::RegisterTemplate<BuySkillPanel>();
    MyUiManager::RegisterTemplate<Skill4Panel>();
    MyUiManager::RegisterTemplate<ExitPanel>();
    MyUiManager::RegisterTemplate<braskWarnUI>();
    ShellScenes::boardDisplay = GameUI::Build;
    engine::Templates::Register(ShellScenes::kDebugBarPath, GameDebug::BuildTemplate);
    MyUiManager::boardBackKey = [] {
        if (GameUI::instance) GameUI::instance->ClickPaused();
    };
    BoardHud::Install(&hud);
    PlayEvents::Listen(analytics, PlayEvents::kAnalytics);
    velmorasdk::ShowWarn = [](const std::string& text) { MyUiManager::OpenUI<braskWarnUI>({text}); };
    // A watched advert reaches the panel that asked for it, while that panel still waits.
    velmorapaymanagers::SetVideoGrant("PLay", [](const std::string&) {
        if (PlayPanel* panel = PlayPanel::instance.TryGet(); panel && !panel->isClosing()) panel->AdEnterGame();
    });
    velmorapaymanagers::SetVideoGrant("LoseBuyStep", [](const std::string&) {
        if (LoseBuyStepPanel* panel = Showing<LoseBuyStepPanel>()) panel->Reward();
    });
    velmorapaymanagers::SetVideoGrant("AdFreeC_Skill", [](const std::string&) {
        if (GameUI* ui = GameUI::instance.TryGet()) ui->AdFreeC_SkillReward();
    });
    velmorapaymanagers::SetVideoGrant("WinAd", [](const std::string&) {
        if (WinPanel* panel = WinPanel::action.TryGet()) panel->Reward();
    });
}

[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(Boot);

} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_board_ui_boot() {}

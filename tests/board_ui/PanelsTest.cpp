// The board's pause menu and the panels that end a level: leaving through the pause menu and the exit
// prompt, the loss panel's retry and exit, and the win panel's coins.
#include <gtest/gtest.h>

#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "board_ui/WinPanel.h"
#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::GameManager;
using game::GameUI;
using game::MyUiManager;
using game::UserData;
using testsupport::BoardHarness;

// The target of 15 A is more than nine cells can hold at one time, so the level stays open until a
// test ends it through the UI or the panel itself.
std::string Level() { return BoardHarness::LevelJson({.floor = "X X X\nX X X\nX X X", .targets = R"([{"A": 15}])"}); }

// A panel counts as open as soon as the lookup by name finds it; whether its object is active is
// not looked at.
bool Open(const char* panel) { return MyUiManager::GetUI(panel) != nullptr; }
// Reads the stored counter straight from the preferences, where a key not yet written reads as 0,
// the same as no losses.
int LossesInARow() { return engine::Prefs::GetInt(GameManager::kLoseGameKey, 0); }
std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

TEST(Panels, ThePauseButtonTogglesTheMenuUnlessTheBoardIsBusyWonOrInTheTutorial) {
    BoardHarness board(Level());
    GameUI& ui = board.ui();
    GameManager& manager = board.manager();
    // The table holds pointers to the live flags, so each pass sets exactly one blocker and takes
    // it back before the next. A flag left on would keep the menu shut in later passes and under
    // the wrong name.
    const std::vector<std::pair<const char*, bool*>> blockers = {
        {"wait", &manager.wait}, {"gamePaused", &manager.gamePaused}, {"isWin", &ui.isWin}, {"tutorial", &game::GuideUI::isGuideIng}};
    for (const auto& [name, flag] : blockers) {
        *flag = true;
        // The click itself has to succeed, so a menu that stays shut is the flag's doing and not
        // that of a button that was missed.
        ASSERT_TRUE(board.ClickUi("pause"));
        EXPECT_FALSE(ui.isPaused) << name;
        EXPECT_FALSE(ui.pausedAnim->gameObject().activeSelf()) << name;
        *flag = false;
    }
    // With all four flags back to false the same click opens the menu, which shows that nothing
    // else was holding it.
    ASSERT_TRUE(board.ClickUi("pause"));
    EXPECT_TRUE(ui.isPaused);
    EXPECT_TRUE(ui.pausedAnim->gameObject().activeSelf());
    EXPECT_TRUE(ui.pausedAnim->GetBool("ShowHide"));
    ASSERT_TRUE(board.ClickUi("Resume"));
    EXPECT_FALSE(ui.isPaused);
    EXPECT_FALSE(ui.pausedAnim->gameObject().activeSelf());
}

TEST(Panels, LeavingThroughThePauseMenuCountsOneLossAndTheLossPanelsExitGoesToTheMap) {
    // Declared ahead of the board because Before() prepares the board's setup, and destroyed after
    // it because locals go in reverse order.
    testsupport::PhoneSide phone;
    BoardHarness board(phone.Before(BoardHarness::Setup{.level = Level()}));
    ASSERT_TRUE(board.WaitUntilPlayable());  // the pause button waits for the level's start
    // Starting values other than zero and false make the reset visible: leaving must take 4 and 2
    // down to 0 and playCrown from true to false.
    UserData::DB_BraskCrownNumber(4);
    UserData::DB_BraskLastCrownNumber(2);
    GameManager::playCrown = true;
    ASSERT_TRUE(board.ClickUi("pause"));
    ASSERT_TRUE(board.ClickUi("Exit"));
    // Exit in the pause menu only asks. The loss, the message to the phone and the crown reset
    // wait for Leave.
    EXPECT_TRUE(Open("ExitPanel"));
    EXPECT_FALSE(Open("LosePanel"));
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("Leave"));
    // Just the start of the newest line is compared; the fields after the state are left open.
    EXPECT_TRUE(phone.Lines().back().starts_with("Type1:ExitAndLose|State:Exit|"));
    EXPECT_TRUE(Open("LosePanel"));
    EXPECT_FALSE(board.ui().isPaused);
    EXPECT_EQ(UserData::DB_BraskCrownNumber(), 0);
    EXPECT_EQ(UserData::DB_BraskLastCrownNumber(), 0);
    EXPECT_FALSE(GameManager::playCrown);
    EXPECT_TRUE(GameManager::isLose);
    EXPECT_EQ(GameManager::isLoseCount, 1);
    EXPECT_EQ(LossesInARow(), 1);

    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("Exit"));  // the loss panel's
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Exit);
    EXPECT_EQ(GameManager::isLoseCount, 2);  // the loss is marked on both steps, counted in a row once
    EXPECT_EQ(LossesInARow(), 1);
    // The map comes through a scene change that takes some frames, so the board runs for up to 5 s
    // until the name changes.
    ASSERT_TRUE(board.game().RunUntil([] { return Scene() == "velmoraditu"; }, 5));
    // Comparing the whole list proves that there was exactly one request and that it carried the
    // Exit state.
    EXPECT_EQ(game::velmorapaymanagers::instance->interstitialRequests,
              std::vector<game::GameEndState>{game::GameEndState::Exit});
}

TEST(Panels, ALostLevelOpensTheLossPanelWhoseRetryPlaysTheLevelAgain) {
    testsupport::PhoneSide phone;
    BoardHarness board(phone.Before(BoardHarness::Setup{.level = Level()}));
    // The loss is called directly, so no moves have to be used up first.
    board.ui().Lose();
    EXPECT_TRUE(Open("LosePanel"));
    EXPECT_EQ(LossesInARow(), 1);
    // A copy taken before the retry, so it holds one level start, one level loss and the exit
    // line, and nothing the replay sends.
    const std::vector<std::string> lines = phone.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("Type1:LevelData|State:进|level:1|"));
    EXPECT_TRUE(lines[1].starts_with("Type1:LevelData|State:失|level:1|"));
    EXPECT_TRUE(lines[2].starts_with("Type1:ExitAndLose|State:Lose|"));
    board.RunFor(0.5f);
    // Read after the loss and before the retry, so the difference checked at the end is the
    // replay's cost alone.
    const int lives = UserData::BraskLoveCount();
    const engine::Ref<GameUI> old = &board.ui();
    ASSERT_TRUE(board.ClickUi("Retry"));
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Restart);
    // The replay builds a new GameUI. Waiting for an instance alone would succeed at once on the
    // old board, so the old reference must have gone empty too.
    ASSERT_TRUE(board.game().RunUntil([&old] { return GameUI::instance && !old; }, 5));
    EXPECT_EQ(Scene(), "velmoragamein");
    EXPECT_EQ(UserData::BraskLoveCount(), lives - 1);  // the replay costs a life
}

TEST(Panels, TheWinPanelShowsTheStarsAndCreditsTheCoinsOnceThenTheNextLevelFollows) {
    // Level 5 gets a layout because the win on level 4 leads straight into it.
    BoardHarness board(BoardHarness::Setup{.level = Level(), .layouts = {{5, Level()}}});
    UserData::DB_Coin(100);
    UserData::DB_BraskStarBoxCount(4);
    UserData::DB_PassLevel(5);
    GameManager::gameEndData.coin = 30;
    GameManager::gameEndData.star = 2;
    board.ui().nowplaylevel = 4;
    game::WinPanel* panel = MyUiManager::OpenUI<game::WinPanel>();
    ASSERT_TRUE(panel);
    // Opening the panel is enough to change the star box, from 4 to 7, while gameEndData.star is 2
    // and two stars light up.
    EXPECT_EQ(UserData::DB_BraskStarBoxCount(), 7);
    // The balance is still the old one here and the reward stands beside it; the coins are
    // credited by the continue button.
    EXPECT_EQ(panel->coinText->text(), "100");
    EXPECT_EQ(panel->reward1text->text(), "+30");
    std::vector<bool> lit;
    for (const auto& star : panel->stars) lit.push_back(star->GetComponent<engine::Image>()->color() == engine::Color::White());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(engine::Prefs::HasKey("prynd5"));  // the window sends no event, nor flags one

    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("continuebtn"));
    // The first tap hides the button, so the handler is called directly to stand for a tap that
    // still gets through. The balance must end at 130, not 160.
    panel->clickcontinue();  // a second tap
    EXPECT_EQ(UserData::DB_Coin(), 130);
    EXPECT_EQ(panel->overtext->text(), "+30");
    EXPECT_FALSE(panel->continuebtn->activeSelf());
    // The counter counts up as the first coin lands (0.5 s, then 0.9 s of its flight).
    EXPECT_EQ(panel->coinText->text(), "100");
    board.RunFor(2.4f);
    EXPECT_EQ(panel->coinText->text(), "130");
    board.RunFor(0.4f);
    EXPECT_EQ(Scene(), "velmoragamein");
    // Level 5 follows at once, on the board.
    const engine::Ref<GameUI> old = &board.ui();
    // Both conditions on the instance matter: the old board must be gone and the new one must be
    // playing level 5, not level 4 again.
    ASSERT_TRUE(board.game().RunUntil([&old] { return GameUI::instance && !old && GameUI::instance->nowplaylevel == 5; }, 5));
    EXPECT_EQ(UserData::DB_SelectLevel(), 5);  // the level after the one played
    EXPECT_EQ(UserData::DB_Coin(), 130);
}

} // namespace

// The board's debug bar: whether it stays on the board, and what each of its buttons does to the
// board, the level and the stored values, tapped through the engine's input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "board_ui/GameDebug.h"
#include "board_ui/GameUI.h"
#include "board_ui/PanelTestSupport.h"
#include "data/LevelResult.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"

namespace {

using game::GameDebug;
using game::UserData;
using testsupport::BoardHarness;

// The debug switch ("Caegmopen1") and the bar's own switch ("Velmoragmdbg") as stored before the board.
BoardHarness::Setup Switched(BoardHarness::Setup setup, const std::string& debug = "1", const std::string& bar = "1") {
    // The lambda runs later, when the harness prepares the scene, so it holds copies of both
    // strings; references to the arguments would be dangling by then. It replaces a beforeScene
    // hook the setup already had.
    setup.beforeScene = [debug, bar] {
        engine::Prefs::SetString("Caegmopen1", debug);
        engine::Prefs::SetString(GameDebug::kShowKey, bar);
    };
    return setup;
}

// Answers null when the display has no bar, which is how the tests see that the bar did not stay.
GameDebug* Bar(const BoardHarness& board) {
    const auto bars = board.ui().gameObject().GetComponentsInChildren<GameDebug>(true);
    return bars.empty() ? nullptr : bars.front();
}

std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

// Both switches must read "1". An empty string and "0" both count as off for the bar's own switch,
// and that switch alone is not enough.
TEST(DebugBar, StaysOnlyWithTheDebugSwitchAndItsOwnSwitchOn) {
    const struct {
        const char* debug;
        const char* bar;
        bool stays;
    } cases[] = {{"1", "1", true}, {"1", "", false}, {"1", "0", false}, {"0", "1", false}, {"0", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("debug ") + c.debug + ", bar \"" + c.bar + "\"");
        BoardHarness board(Switched(paneltest::At(7), c.debug, c.bar));
        ASSERT_TRUE(board.Settle());
        GameDebug* bar = Bar(board);
        EXPECT_EQ(bar != nullptr, c.stays);
        if (bar) EXPECT_EQ(bar->levelText->text(), "7");
        // The pause menu's developer buttons come with the debug switch alone.
        ASSERT_TRUE(board.ClickUi("pause"));
        EXPECT_EQ(board.ui().debug1->activeSelf(), std::string(c.debug) == "1");
    }
}

// Each button adds or takes its step: 5 becomes 6, 15 or 105. Going down, 1 stays 1 and 4 less 10
// ends at 1, while 10 less 10 and 100 less 100 give 0.
TEST(DebugBar, TheLevelButtonsMoveTheSelectedLevelAndLoadTheBoardAgainAtOnce) {
    const struct {
        const char* button;
        int from, to;
    } cases[] = {
        {"LeftLevel", 1, 1},        {"LeftLevel", 5, 4},        {"RightLevel", 5, 6},
        {"LeftLevel10", 10, 0},     {"LeftLevel10", 4, 1},      {"RightLevel10", 5, 15},
        {"LeftLevel100", 100, 0},   {"RightLevel100", 5, 105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.from));
        BoardHarness::Setup setup = paneltest::At(c.from);
        // The level moved to needs a layout too, or the second load would have nothing to play.
        // When the level stays the same, the setup's own layout serves.
        if (c.to != c.from) setup.layouts[std::max(c.to, 1)] = paneltest::Level();  // level 0 plays layout 1
        BoardHarness board(Switched(setup));
        ASSERT_TRUE(board.Settle());
        // Empties when the old display is destroyed, which shows that the scene was loaded afresh
        // even though its name is the same.
        const engine::Ref<game::GameUI> old = &board.ui();
        ASSERT_TRUE(board.ClickUi(std::string("dbg_") + c.button));
        EXPECT_EQ(UserData::DB_SelectLevel(), c.to);
        board.RunFor(0.1f);
        EXPECT_FALSE(old);  // loaded again, without the loading screen's second
        EXPECT_EQ(Scene(), "velmoragamein");
    }
}

// One board serves all the buttons, so their order matters: the win comes last because it ends the
// level.
TEST(DebugBar, TheBoardButtonsMakeSpecialsWinFreeTheSwapsAndLeaveOneMove) {
    BoardHarness board(Switched(paneltest::At(3)));
    ASSERT_TRUE(board.Settle());
    // Set to 4 so that the 1.5 read after the tap can only come from the button's conversion.
    game::levelmanagersCandy::DropCreateSkill = 4;
    ASSERT_TRUE(board.ClickUi("dbg_H"));
    EXPECT_EQ(paneltest::Specials(board, "H"), 1);
    EXPECT_FLOAT_EQ(game::levelmanagersCandy::DropCreateSkill, 1.5f);

    ASSERT_TRUE(board.ClickUi("dbg_M1"));
    EXPECT_TRUE(board.manager().debugMove);
    ASSERT_TRUE(board.ClickUi("dbg_M0"));
    EXPECT_FALSE(board.manager().debugMove);

    ASSERT_TRUE(board.ClickUi("dbg_StepSub"));
    // The stored count and the text on the display are checked apart, since changing the count
    // does not by itself rewrite the text.
    EXPECT_EQ(game::DatavelmoraManager::moveStep(), 1);
    EXPECT_EQ(board.ui().stepText->text(), "1");

    ASSERT_TRUE(board.ClickUi("dbg_Click"));
    board.RunFor(0.5f);
    EXPECT_TRUE(board.PanelShown("DebugPanel"));
    // Closed, and given time to leave, so that it does not cover the win button.
    game::MyUiManager::CloseUI("DebugPanel");
    board.RunFor(0.5f);

    // A loss count of 3 is stored first, so the 0 read after the win shows a reset and not a count
    // that was never raised.
    engine::Prefs::SetInt(game::GameManager::kLoseGameKey, 3);
    ASSERT_TRUE(board.ClickUi("dbg_Win"));
    EXPECT_TRUE(board.ui().winstates);
    EXPECT_EQ(game::GameManager::losegameCount(), 0);
    // The win flag is set at the tap, but the level counts as won only a little later, so this
    // waits up to 3 seconds.
    ASSERT_TRUE(board.game().RunUntil([&] { return board.IsWon(); }, 3));
}

TEST(DebugBar, AConversionWithoutASuitablePieceLeavesTheMeter) {
    // Every piece is a special already: no plain candy can become one.
    BoardHarness board(Switched(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(BoardHarness::Roofed("A*H B*V C*H\nB*V C*H A*V"), {.floor = ""})}));
    ASSERT_TRUE(board.Settle());
    game::levelmanagersCandy::DropCreateSkill = 4;
    const std::string before = board.Picture();
    // Tries all five kinds in turn; with no plain candy left, none may change a piece or touch the
    // meter.
    for (const char* kind : {"dbg_C", "dbg_H", "dbg_V", "dbg_L", "dbg_X"}) ASSERT_TRUE(board.ClickUi(kind));
    EXPECT_EQ(board.Picture(), before);
    EXPECT_FLOAT_EQ(game::levelmanagersCandy::DropCreateSkill, 4);
}

TEST(DebugBar, AWinForTheMapLandsThereWithItsRecordAndCreditsNothing) {
    BoardHarness board(Switched(paneltest::At(4)));
    ASSERT_TRUE(board.Settle());
    // Passed levels stand at 4, so the win has to raise them to 5.
    UserData::DB_PassLevel(4);
    // Taken before the win: the record carries 30 coins, yet the balance must still be this one
    // after the map has opened.
    const int coins = UserData::DB_Coin();
    ASSERT_TRUE(board.ClickUi("dbg_ClickWin"));
    EXPECT_EQ(game::LevelResult::gameEndState, game::GameEndState::Win);
    const game::GameEndData& record = game::LevelResult::gameEndData;
    EXPECT_EQ(record.coin, 30);
    EXPECT_EQ(record.fish, 30);
    EXPECT_EQ(record.star, 3);
    EXPECT_EQ(record.key, 1);
    EXPECT_EQ(UserData::DB_PassLevel(), 5);
    ASSERT_TRUE(board.game().RunUntil([] { return Scene() == "velmoraditu"; }, 0.2f));
    // Two seconds on the map give it time to pay out, so an unchanged balance means that nothing
    // was credited.
    board.RunFor(2);
    EXPECT_EQ(UserData::DB_Coin(), coins);
    EXPECT_EQ(game::LevelResult::gameEndState, game::GameEndState::No);  // the map's first frame
}

} // namespace

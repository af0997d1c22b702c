// A level is lost once: whatever ends it first (the exit prompt, a timed level's clock, a board no
// shuffle can help), a later loss opens no second loss panel, counts no second loss in a row and
// sends no second loss line; the clock stops with the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board_ui/GameUI.h"
#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::GameManager;
using game::GameUI;
using game::UserData;
using testsupport::BoardHarness;

int LossesInARow() { return engine::Prefs::GetInt(GameManager::kLoseGameKey, 0); }
int Count(const std::vector<std::string>& list, const std::string& item) {
    return int(std::count(list.begin(), list.end(), item));
}
// The loss lines the phone was sent.
int LossLines(const testsupport::PhoneSide& phone) {
    const std::vector<std::string> lines = phone.Lines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("Type1:LevelData|State:失|"); }));
}
bool Open(const char* panel) {
    const game::MyUIBase* shown = game::MyUiManager::GetUI(panel);
    return shown && shown->gameObject().activeInHierarchy();
}

std::string Timed() {
    return BoardHarness::LevelJson({.floor = BoardHarness::Uniform(5, 5), .type = 10, .targets = R"([{"A": 500}])"});
}

void LeaveThroughThePauseMenu(BoardHarness& board) {
    ASSERT_TRUE(board.ClickUi("pause"));
    ASSERT_TRUE(board.ClickUi("Exit"));
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("Leave"));
}
void RunOutTheClock(BoardHarness& board) { board.RunFor(63); }
void LoseTheDeadBoard(BoardHarness& board) { board.pieces().Lose(); }

TEST(LossGuard, TheFirstEndOfALevelCountsAndEveryLaterLossDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(BoardHarness&)> first, then;
        int lossSounds, lossLines;  // of the first end
        const char* clock;          // the clock when it is all over
    };
    const std::vector<Case> cases = {
        {"the exit prompt, then the clock runs out", LeaveThroughThePauseMenu, RunOutTheClock, 0, 0, nullptr},
        {"the clock runs out, then a dead board", RunOutTheClock, LoseTheDeadBoard, 1, 1, "00:00"},
        {"a dead board, then the clock runs out", LoseTheDeadBoard, RunOutTheClock, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::PhoneSide phone;
        BoardHarness board(phone.Before(BoardHarness::Setup{.level = Timed()}));
        ASSERT_TRUE(board.WaitUntilPlayable());
        UserData::DB_BraskCrownNumber(3);
        board.ClearLogs();
        c.first(board);
        ASSERT_TRUE(Open("LosePanel"));
        const std::string clockAfterFirst = board.ui().timetext->text();
        EXPECT_EQ(LossesInARow(), 1);
        EXPECT_EQ(GameManager::isLoseCount, 1);
        EXPECT_EQ(UserData::DB_BraskCrownNumber(), 0);

        c.then(board);
        board.RunFor(3);
        EXPECT_EQ(LossesInARow(), 1);
        EXPECT_EQ(GameManager::isLoseCount, 1);
        EXPECT_EQ(Count(board.AllSounds(), "ui_lose"), c.lossSounds);
        EXPECT_EQ(LossLines(phone), c.lossLines);
        EXPECT_TRUE(Open("LosePanel"));
        // The clock stopped where the level ended.
        EXPECT_EQ(board.ui().timetext->text(), c.clock ? std::string(c.clock) : clockAfterFirst);
    }
}

TEST(LossGuard, LeavingATimedLevelPastItsTimeCountsOneLossAndReachesTheMap) {
    testsupport::PhoneSide phone;
    BoardHarness board(phone.Before(BoardHarness::Setup{.level = Timed()}));
    ASSERT_TRUE(board.WaitUntilPlayable());
    LeaveThroughThePauseMenu(board);
    RunOutTheClock(board);
    ASSERT_TRUE(board.ClickUi("Exit"));  // the loss panel's
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Exit);
    EXPECT_EQ(GameManager::isLoseCount, 2);  // marked on both steps, counted in a row once
    EXPECT_EQ(LossesInARow(), 1);
    EXPECT_EQ(LossLines(phone), 0);
    ASSERT_TRUE(board.game().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "velmoraditu"; }, 5));
}

} // namespace

namespace {

TEST(PauseMenu, TheBackKeyWaitsForTheCascadeAndTheMenusExitOpensThePromptEvenWhenTheMenuCannotClose) {
    BoardHarness board(BoardHarness::LevelJson({.floor = BoardHarness::Uniform(5, 5), .targets = R"([{"A": 500}])"}));
    ASSERT_TRUE(board.WaitUntilPlayable());
    board.manager().wait = true;  // a cascade
    board.PressKey("escape");
    board.game().RunFrames(2);
    EXPECT_FALSE(board.MenuShown());
    board.manager().wait = false;
    board.PressKey("escape");
    board.game().RunFrames(2);
    EXPECT_TRUE(board.MenuShown());

    board.manager().wait = true;  // a cascade begun while paused: the menu cannot close
    ASSERT_TRUE(board.ClickUi("Exit"));
    EXPECT_TRUE(Open("ExitPanel"));
    EXPECT_TRUE(board.ui().isPaused);
    EXPECT_TRUE(board.MenuShown());
}

} // namespace

// Whole levels played through the engine's input: a win with its bonus, its stored values, its coins
// and the next level unlocked on the map; moves running out into the offer of five more, then given up
// into the loss panel and its two ways out; a timed level won by its targets, and one whose clock runs
// out, or runs out under the cascade of its last swap; and the same seed and swaps playing the same
// game.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Button.h"
#include "support/BoardHarness.h"

namespace {

using game::GameEndState;
using game::GameManager;
using game::UserData;
using testsupport::BoardHarness;

std::string Nine(int moves, const std::string& targets, int type = 9) {
    return BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9), .type = type, .moves = moves, .targets = targets});
}

std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

TEST(LevelScenario, ScriptedSwapsWinANineByNineLevelWithItsBonusStoredValuesCoinsAndTheNextLevel) {
    // Levels 2 and 3 ship too, for the map.
    BoardHarness board(BoardHarness::Setup{.level = Nine(30, R"([{"A": 8}, {"B": 8}])"),
                                           .seed = 5,
                                           .layouts = {{2, Nine(30, R"([{"A": 8}])")}, {3, Nine(30, R"([{"A": 8}])")}}});
    UserData::DelLoveCount(UserData::GetUserLoveCount() - 3);  // three lives left, refilling
    engine::Prefs::SetInt(GameManager::kLoseGameKey, 2);
    const int coins = UserData::DB_Coin();
    ASSERT_TRUE(board.PlayToEnd());
    ASSERT_EQ(board.OpenPanel(), "WinPanel");

    // The bonus: every move left at the win scored 100, 200, ...
    const int left = board.ui().winLeftStep;
    EXPECT_GT(left, 0);
    EXPECT_EQ(board.Score(), 100 * left * (left + 1) / 2);
    EXPECT_EQ(board.Stars(), left >= 5 ? 3 : left >= 3 ? 2 : 1);
    EXPECT_EQ(UserData::DB_LevelStar(1, false, 0), board.Stars());
    EXPECT_EQ(board.EndState(), GameEndState::Win);
    EXPECT_EQ(UserData::DB_PassLevel(), 2);
    EXPECT_EQ(UserData::DB_SelectLevel(), 2);
    EXPECT_EQ(UserData::DB_BraskKeyWinCount(), 1);
    EXPECT_EQ(UserData::BraskLoveCount(), 4);
    EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, -1), 0);

    // Continue credits the level's coins once; 3 s later level 2 follows at once, without a life.
    const int won = GameManager::gameEndData.coin;
    EXPECT_GE(won, 10);
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("continuebtn"));
    EXPECT_EQ(UserData::DB_Coin(), coins + won);
    EXPECT_FALSE(board.ClickUi("continuebtn"));  // gone
    ASSERT_TRUE(board.game().RunUntil([] { return game::GameUI::instance && game::GameUI::instance->nowplaylevel == 2; }, 8));
    EXPECT_EQ(Scene(), "velmoragamein");
    EXPECT_EQ(UserData::DB_Coin(), coins + won);
    EXPECT_EQ(UserData::BraskLoveCount(), 4);
    // On the map level 2 is open.
    engine::SceneManager::LoadSceneNow("velmoraditu");
    board.RunFor(2);  // the level's loading screen gone
    ASSERT_TRUE(board.TapLevel(3));  // locked
    EXPECT_EQ(board.OpenPanel(), "");
    ASSERT_TRUE(board.TapLevel(2));
    EXPECT_EQ(board.OpenPanel(), "PlayPanel");
}

TEST(LevelScenario, WhenTheMovesRunOutFiveMoreAreSoldThenGivingUpOpensTheLossPanelLeadingToTheMapOrAReplay) {
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry ? "retry" : "exit");
        BoardHarness board(BoardHarness::Setup{.level = Nine(3, R"([{"A": 500}])"), .seed = 3});
        UserData::DB_BraskCrownNumber(4);
        UserData::DB_Coin(500);
        ASSERT_TRUE(board.PlaySwaps(3));
        EXPECT_TRUE(board.manager().gamePaused);
        EXPECT_FALSE(board.Still());  // the last move's cascade
        EXPECT_EQ(board.OpenPanel(), "");
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Offer().open; }, 10));
        EXPECT_TRUE(board.Still());
        EXPECT_EQ(board.Offer().price, 200);
        board.RunFor(0.5f);
        ASSERT_TRUE(board.BuyMoves());
        EXPECT_EQ(UserData::DB_Coin(), 300);
        EXPECT_EQ(board.MovesLeft(), 5);
        EXPECT_FALSE(board.manager().gamePaused);
        ASSERT_TRUE(board.PlaySwaps(5));  // the board takes the player's swaps again
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Offer().open; }, 10));
        EXPECT_EQ(board.Offer().price, 300);
        EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), 0);  // not lost yet
        board.RunFor(0.5f);
        ASSERT_TRUE(board.GiveUp());
        EXPECT_EQ(board.EndState(), GameEndState::Lose);
        EXPECT_EQ(board.OpenPanel(), "LosePanel");
        EXPECT_EQ(UserData::DB_Coin(), 300);
        EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), 1);
        EXPECT_EQ(UserData::DB_BraskCrownNumber(), 0);
        EXPECT_FALSE(board.IsWon());
        board.RunFor(0.5f);
        const engine::Ref<GameManager> lost = GameManager::instance;
        ASSERT_TRUE(board.ClickUi(retry ? "Retry" : "Exit"));
        EXPECT_EQ(board.EndState(), retry ? GameEndState::Restart : GameEndState::Exit);
        const std::string next = retry ? "velmoragamein" : "velmoraditu";
        ASSERT_TRUE(board.game().RunUntil([&] { return !lost.TryGet() && Scene() == next && !engine::SceneManager::LoadRequested(); }, 8));
        if (retry) ASSERT_TRUE(board.WaitUntilPlayable());
        EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), 1);  // counted once
        EXPECT_EQ(board.OpenPanel(), "");  // the replayed level, or the map, without the loss panel
    }
}

TEST(LevelScenario, ATimedLevelShowsItsClockInsteadOfTheMovesAndIsWonByItsTargets) {
    BoardHarness board(BoardHarness::Setup{.level = Nine(20, R"([{"A": 6}])", 10), .seed = 2});
    EXPECT_EQ(board.ui().timetext->text(), "01:00");
    EXPECT_FALSE(board.ui().BaseMoveObj->activeSelf());
    EXPECT_TRUE(board.ui().bosstimeobj->activeSelf());
    ASSERT_TRUE(board.PlayToEnd());
    EXPECT_EQ(board.OpenPanel(), "WinPanel");
    EXPECT_EQ(board.EndState(), GameEndState::Win);
    // The clock stopped at the win: it never reaches zero, and the level is not lost.
    const std::string stopped = board.ui().timetext->text();
    EXPECT_NE(stopped, "01:00");
    board.RunFor(62);
    EXPECT_EQ(board.ui().timetext->text(), stopped);
    EXPECT_EQ(board.OpenPanel(), "WinPanel");
}

TEST(LevelScenario, ATimedLevelCountsItsSecondsThroughThePauseAndIsLostOneSecondAfterZero) {
    BoardHarness board(BoardHarness::Setup{.level = Nine(20, R"([{"A": 500}])", 10), .seed = 2});
    ASSERT_TRUE(board.game().RunUntil([&] { return !board.manager().Starting(); }, 2));
    const double start = engine::Clock::Time();  // the clock's first second starts with the play
    EXPECT_EQ(board.ui().timetext->text(), "01:00");
    board.RunFor(1.02f);
    EXPECT_EQ(board.ui().timetext->text(), "00:59");
    ASSERT_TRUE(board.ClickUi("pause"));  // the pause menu does not stop the clock
    EXPECT_TRUE(board.ui().isPaused);
    board.RunFor(float(start + 51.02 - engine::Clock::Time()));
    EXPECT_EQ(board.ui().timetext->text(), "00:09");
    board.RunFor(float(start + 60.02 - engine::Clock::Time()));
    EXPECT_EQ(board.ui().timetext->text(), "00:00");
    EXPECT_EQ(board.OpenPanel(), "");
    board.RunFor(1);
    EXPECT_EQ(board.OpenPanel(), "LosePanel");  // no offer on a timed level
    EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), 1);
}

TEST(LevelScenario, ATimedLevelLostWhileItsLastSwapStillCascadesStaysLost) {
    // Under a roof: the swap up at 0,0 makes the only line, the three A the target wants, and leaves a
    // board without moves that no shuffle can help.
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("B A A C\nA C D E"),
                                               {.floor = "", .type = 10, .targets = R"([{"A": 3}])"}));
    ASSERT_TRUE(board.game().RunUntil([&] { return !board.manager().Starting(); }, 2));
    const double start = engine::Clock::Time();
    board.RunFor(float(start + 60.85 - engine::Clock::Time()));
    ASSERT_TRUE(board.Swap(0, 0, 1, 0));
    board.RunFor(float(start + 61.05 - engine::Clock::Time()));
    ASSERT_EQ(board.OpenPanel(), "LosePanel");  // the time ran out first
    ASSERT_TRUE(board.RunUntilStill());
    board.RunFor(3);  // the three A have landed on the target meanwhile
    EXPECT_EQ(board.Picture(), ". . . .\n_ _ _ C\nB C D E");
    EXPECT_EQ(board.OpenPanel(), "LosePanel");
    EXPECT_FALSE(board.IsWon());
    EXPECT_NE(board.EndState(), GameEndState::Win);
    EXPECT_EQ(UserData::DB_PassLevel(), 1);
    EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), 1);  // lost once, not again by the shuffle
}

TEST(LevelScenario, TheSameSeedAndSwapsPlayTheSameGame) {
    struct Result {
        uint64_t hash = 0;
        int score = 0, moves = 0, pass = 0, coins = 0, stars = 0;
        bool operator==(const Result&) const = default;
    };
    const auto play = [](uint32_t seed) {
        BoardHarness board(BoardHarness::Setup{.level = Nine(30, R"([{"A": 10}, {"C": 10}])"), .seed = seed});
        EXPECT_TRUE(board.PlayToEnd());
        return Result{board.Hash(), board.Score(), board.MovesLeft(), UserData::DB_PassLevel(),
                      GameManager::gameEndData.coin, UserData::DB_LevelStar(1, false, 0)};
    };
    const Result first = play(11);
    EXPECT_EQ(play(11), first);
    EXPECT_NE(play(12).hash, first.hash);
}

} // namespace

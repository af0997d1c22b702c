// The end of a won level: the win starts once however it is seen, the bonus turns the moves left into
// specials and scores every move, the skip counts the coins once, the values a win stores, and the
// pause menu's switches.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"
#include "support/BoardHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::DatavelmoraManager;
using game::GameManager;
using game::GameUI;
using game::UserData;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

int Count(const List& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }

// A roofed row: the plain candies are the bonus's only candidates.
BoardHarness::Setup Row(const std::string& row, int moves, int number = 1, int type = 9) {
    // The default 9 is the level type most tests here use. The forced-win test passes 3, and the
    // type 11 test builds its own level because it needs targets as well.
    return {.level = BoardHarness::KeysLevel(BoardHarness::Roofed(row), {.floor = "", .type = type, .moves = moves}),
            .number = number};
}

// The level is won as soon as the periodic check looks, with `movesLeft` moves left.
void ForceWin(BoardHarness& board, int movesLeft) {
    // The board comes to rest before the move count is overwritten, so the count the win sees is
    // exactly movesLeft, whatever the level was built with.
    EXPECT_TRUE(board.Settle());
    DatavelmoraManager::moveStep(movesLeft);
    board.ui().winstates = true;
}

// Returns false when the panel has not opened in time. Callers wrap it in ASSERT_TRUE, because the
// values checked afterwards are those of a finished win.
bool RunUntilWinPanel(BoardHarness& board, float seconds = 20) {
    return board.game().RunUntil([&] { return board.OpenPanel() == "WinPanel"; }, seconds);
}

TEST(Win, ADeliveryStartsTheWinOnceAndTheNextCheckOnlySelectsTheNextLevel) {
    testsupport::PhoneSide phone;
    BoardHarness board(phone.Before(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(BoardHarness::Roofed("A B C\nB C A"), {.floor = "", .targets = R"([{"A": 1}])"}),
        .number = 3}));
    // Level 3 is also the pass level, so winning it moves the pass level on and the level selected
    // at the end is 4.
    UserData::DB_PassLevel(3);
    ASSERT_TRUE(board.Settle());
    // The landing is reported directly, without a move. IsWon is asked before the test runs more
    // frames, so the delivery has to start the win without waiting for the panel.
    board.ui().RefreshTargetNumber_FlyEnd("A");  // the last one lands
    EXPECT_TRUE(board.IsWon());
    ASSERT_TRUE(RunUntilWinPanel(board));
    const List sounds = board.AllSounds();
    // A win started a second time by the periodic check would play these sounds again and send a
    // second line, so the counts must be exactly 1.
    EXPECT_EQ(Count(sounds, "rw1"), 1);
    EXPECT_EQ(Count(sounds, "win1"), 1);
    const auto lines = phone.Lines();
    // Only the start of the line is compared, since the rest carries a line number, a run tag and
    // a time.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("Type1:LevelData|State:过|level:3|"); }),
              1);
    EXPECT_FALSE(board.ui().bwins);  // the check saw the win and ended
    EXPECT_EQ(UserData::DB_SelectLevel(), 4);
}

// The scores of n moves add up to 100 x n x (n + 1) / 2, in whatever order they are counted: 5
// moves give 1500 and 4 give 1000. A skip may therefore change when points come, but not the
// total.
TEST(Win, TheBonusScoresEveryMoveLeftWhetherConvertedSkippedOrBeyondTheCandies) {
    const struct {
        const char* name;
        int moves;
        int skipAfter;  // moves converted before the skip; -1 none, 0 at the bonus's start
        int score;
    } cases[] = {
        {"5 moves, 3 candidates: 100 + 200 + 300, then 500 + 400", 5, -1, 1500},
        {"4 moves, skipped at once: 100 + 200 + 300 + 400", 4, 0, 1000},
        {"5 moves, skipped after 2: 100 + 200, then 300 + 400 + 500", 5, 2, 1500},
        {"no move left", 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A, B and C are the three candidates, so with 5 moves two are left that have no candy to
        // convert and must still score.
        BoardHarness board(Row("A B C H H", 99));
        ForceWin(board, c.moves);
        if (c.skipAfter >= 0) {
            // With skipAfter 0 the move count already matches before the bonus begins, so the wait
            // for winSkill is what ties the skip to the bonus's start.
            ASSERT_TRUE(board.game().RunUntil([&] { return board.ui().winSkill; }, 5));
            // For 5 moves skipped after 2 this waits until the count reads 3. The skip button must
            // be active too, or there would be nothing to click.
            ASSERT_TRUE(board.game().RunUntil(
                [&] { return DatavelmoraManager::moveStep() == c.moves - c.skipAfter && board.ui().skipAnim->gameObject().activeInHierarchy(); },
                10));
            if (c.skipAfter > 0) board.game().RunFrames(1);  // the move's conversion has its score
            ASSERT_TRUE(board.ClickUi("skipAnim"));
        }
        ASSERT_TRUE(RunUntilWinPanel(board));
        EXPECT_EQ(board.ui().CLickauto, c.skipAfter < 0);  // the bonus ended by itself, or by the skip
        // winLeftStep holds the moves the bonus started with, not those still unconverted: it is 5
        // even when the skip comes after two. Only a skip before the first conversion leaves it 0.
        EXPECT_EQ(board.ui().winLeftStep, c.skipAfter == 0 ? 0 : c.moves);
        EXPECT_EQ(board.Score(), c.score);
        EXPECT_EQ(board.MovesLeft(), 0);
        EXPECT_EQ(board.ui().stepText->text(), "0");
    }
}

TEST(Win, ASkipWithSevenThousandMovesLeftScoresTheLargestScoreWithThreeStars) {
    // 100 x (7000 + 6999 + ... + 1) is 2,450,350,000: more than a score holds.
    BoardHarness board(Row("A B C H H", 99));
    ForceWin(board, 7000);
    ASSERT_TRUE(board.game().RunUntil([&] { return board.ui().skipAnim->gameObject().activeInHierarchy(); }, 5));
    ASSERT_TRUE(board.ClickUi("skipAnim"));
    ASSERT_TRUE(RunUntilWinPanel(board));
    // The sum stops at the largest 32-bit int. Wrapped around it would be -1,844,617,296, a
    // negative score that could not be expected to earn the three stars below.
    EXPECT_EQ(board.Score(), 2147483647);
    EXPECT_EQ(board.Stars(), 3);
    EXPECT_EQ(GameManager::gameEndData.star, 3);
}

TEST(Win, TheSkipCountsMovesAndSpecialsIntoTheCoinsOnceAndTheOwnEndTheCounter) {
    {
        SCOPED_TRACE("skipped at once: the counter's 10, 5 for each of 4 moves and 5 for the special");
        BoardHarness board(Row("A B C A*H", 99));
        ForceWin(board, 4);
        ASSERT_TRUE(board.game().RunUntil([&] { return board.ui().skipAnim->gameObject().activeInHierarchy(); }, 5));
        ASSERT_TRUE(board.ClickUi("skipAnim"));
        // The specials count besides the moves: 10 + 4 x 5 + 1 x 5 = 35, the last 5 for the A*H
        // cell.
        EXPECT_EQ(GameManager::gameEndData.coin, 10 + 20 + 5);
        board.ui().ClickSkip();  // a second skip counts nothing again
        EXPECT_EQ(GameManager::gameEndData.coin, 35);
        EXPECT_EQ(board.ui().NewTargetWinText->text(), "35");
        ASSERT_TRUE(RunUntilWinPanel(board));
    }
    {
        SCOPED_TRACE("the bonus's own end: the counter as the coins landed");
        BoardHarness board(Row("A B C", 99));
        ForceWin(board, 2);
        ASSERT_TRUE(RunUntilWinPanel(board));
        EXPECT_TRUE(board.ui().CLickauto);
        // No fixed amount is expected here. What must hold is that the stored coins, the counter
        // and its text agree once the bonus has ended.
        EXPECT_EQ(GameManager::gameEndData.coin, board.ui().NewTargetWinNumber);
        EXPECT_EQ(board.ui().NewTargetWinText->text(), std::to_string(board.ui().NewTargetWinNumber));
    }
}

TEST(Win, ATypeElevenLevelWinsOnItsLastMoveWithItsCollectedCountAsCoins) {
    BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(
                                               BoardHarness::Roofed("A B C A*H"),
                                               {.floor = "", .type = 11, .moves = 1, .targets = R"([{"NGB": 5}])"})});
    ASSERT_TRUE(board.Settle());
    // The collected count is set by hand above the target of 5, so the coins show that all 7 count
    // and not just the 5 asked for.
    board.ui().newtargetObjList[0]->numberint = 7;  // "NGB" collected
    board.manager().ObjWait();  // the last move
    EXPECT_TRUE(board.IsWon());
    ASSERT_TRUE(board.game().RunUntil([&] { return board.ui().winSkill; }, 3));
    // There is no further wait: the panel must already be open when winSkill is seen, whereas the
    // other tests let the bonus run or skip it first.
    EXPECT_EQ(board.OpenPanel(), "WinPanel");  // at once, with the win
    EXPECT_EQ(GameManager::gameEndData.coin, 7 + 5);
}

TEST(Win, AWinStoresTheProgressAndTheStarsOfTheBonusKeepingABetterOldScore) {
    const struct {
        // pass is the pass level before the win and newPass the one after it, which is one higher
        // in each row, also for the replay of level 5 (30 to 31). Rows two and three mark the
        // limit for an offer: ending at 12 starts one, ending at 11 does not.
        int level, pass, oldStars, days;
        bool offerToday;
        int newPass;
        int storedStars;
        const char* offer;  // the offer started, "" none
    } cases[] = {
        {5, 30, 0, 3, false, 31, 3, "Velmorahot3"},  // a replay far below the pass level
        {11, 11, 3, 4, false, 12, 3, "Velmorahoat1"},
        {10, 10, 0, 3, false, 11, 3, ""},  // pass level 11: no offer yet
        {11, 11, 0, 3, true, 12, 3, ""},   // an offer started today already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", pass level " + std::to_string(c.pass));
        BoardHarness board(Row("A B C", 99, c.level));
        UserData::DB_PassLevel(c.pass);
        UserData::DB_LevelStar(c.level, true, c.oldStars);
        UserData::DB_GameDayCount(c.days);
        UserData::DB_Hot_TodayOpenState(c.offerToday);
        // Deletes all but two lives: from five it would take three. The win then gives one back,
        // which is why three are expected below.
        UserData::DelLoveCount(UserData::GetUserLoveCount() - 2);  // two lives left, refilling
        const int wins = UserData::DB_BraskKeyWinCount();
        ForceWin(board, 20);  // 100 + ... + 2000 over the thresholds
        // Twenty moves are played out without a skip, so the wait is longer than the default 20
        // seconds.
        ASSERT_TRUE(RunUntilWinPanel(board, 30));
        EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Win);
        EXPECT_EQ(UserData::DB_PassLevel(), c.newPass);
        EXPECT_EQ(UserData::DB_SelectLevel(), c.newPass);
        EXPECT_EQ(UserData::DB_LevelStar(c.level, false, 0), c.storedStars);
        EXPECT_EQ(GameManager::gameEndData.star, 3);
        EXPECT_EQ(GameManager::gameEndData.jingzhuCoin, 200);
        EXPECT_EQ(UserData::DB_BraskKeyWinCount(), wins + 1);
        EXPECT_EQ(UserData::BraskLoveCount(), 3);
        // Both keys are read in each case, so starting the wrong offer fails as well as starting
        // none. With an empty offer both must be 0.
        for (const char* key : {"Velmorahot3", "Velmorahoat1"})
            EXPECT_EQ(engine::Prefs::GetInt(key, 0), std::string(c.offer) == key ? 1 : 0) << key;
    }
    {
        SCOPED_TRACE("a replay with fewer stars keeps the stored three");
        BoardHarness board(Row("A B C", 99, 2));
        UserData::DB_LevelStar(2, true, 3);
        // One move left scores only 100, which earns one star, fewer than the three stored.
        ForceWin(board, 1);
        ASSERT_TRUE(RunUntilWinPanel(board));
        EXPECT_EQ(GameManager::gameEndData.star, 1);
        EXPECT_EQ(UserData::DB_LevelStar(2, false, 0), 3);
    }
}

TEST(Win, AForcedWinMakesTheTestTrueWithTheMascotsWinLoop) {
    BoardHarness board(Row("A B C", 20, 1, 3));
    EXPECT_FALSE(board.ui().checkwinstate());
    board.ui().winstates = true;
    // The test calls checkwinstate itself and runs no frames in between, so winstates alone turns
    // the answer from false to true.
    EXPECT_TRUE(board.ui().checkwinstate());
    EXPECT_TRUE(board.ui().aniwin);
}

TEST(Win, ThePauseMenusSwitchesTurnMusicAndEffectsOffWithTheirMarks) {
    BoardHarness board(Row("A B C", 20));
    ASSERT_TRUE(board.WaitUntilPlayable());
    GameUI& ui = board.ui();
    // pausedERed is the mark of the music switch and pausedSRed that of the effects switch, as the
    // clicks below show. Both marks are hidden while their sound is on.
    EXPECT_FALSE(ui.pausedERed->activeSelf());
    EXPECT_FALSE(ui.pausedSRed->activeSelf());
    ASSERT_TRUE(board.ClickUi("pause"));
    EXPECT_FALSE(ui.debug1->activeSelf());  // no developer mode
    // Drops the sounds logged so far, including any from opening the menu, so that the button
    // count below covers only the two switches.
    board.ClearLogs();
    ASSERT_TRUE(board.ClickUi("Music"));
    EXPECT_FALSE(game::AudioManage::orMusic());
    EXPECT_TRUE(ui.pausedERed->activeSelf());
    ASSERT_TRUE(board.ClickUi("Sound"));
    EXPECT_FALSE(game::AudioManage::orMusicEffect());
    EXPECT_TRUE(ui.pausedSRed->activeSelf());
    EXPECT_EQ(Count(board.AllSounds(), "button"), 1);  // effects off first, then the button: silent
    ASSERT_TRUE(board.ClickUi("Sound"));
    ASSERT_TRUE(board.ClickUi("Music"));
    EXPECT_TRUE(game::AudioManage::orMusic() && game::AudioManage::orMusicEffect());
    EXPECT_FALSE(ui.pausedERed->activeSelf() || ui.pausedSRed->activeSelf());
    // In developer mode the two developer buttons show while paused.
    ui.debugstate = true;
    // debugstate was set while the menu was still open, so the menu is closed and opened afresh
    // before the buttons are looked at.
    ASSERT_TRUE(board.ClickUi("Resume"));
    ASSERT_TRUE(board.ClickUi("pause"));
    EXPECT_TRUE(ui.debug1->activeSelf() && ui.debug2->activeSelf());
}

} // namespace

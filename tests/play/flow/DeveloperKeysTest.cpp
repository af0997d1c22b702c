// The developer keys on the board, with the debug switch on (and nothing with it off): jumps to other
// levels, the instant win, one move left, and the editing modes of the next picks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/velmorasdk.h"
#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "support/BoardHarness.h"

namespace {

using game::GameManager;
using game::SkilltarvinType;
using testsupport::BoardHarness;

// Each letter stands once in every row and every column, so no three can line up and the board
// settles without clearing anything.
const std::string kBoard = "A B C\nB C A\nC A B";

// The board of a level, the layouts of the levels a jump may load beside it; the switch stored on.
BoardHarness::Setup On(int number = 1) {
    BoardHarness::Setup setup{.level = BoardHarness::KeysLevel(BoardHarness::Roofed(kBoard)), .number = number};
    // Jumps read the layout of the level they land on, so the possible destinations share the one
    // board. A test that starts on another number has to add its own entry.
    for (int n : {1, 2, 11, 13, 103}) setup.layouts[n] = setup.level;
    // Stored before the scene is built, so the switch already reads as on when the board starts.
    setup.beforeScene = [] { engine::Prefs::SetString(game::velmorasdk::kDebugKey, "1"); };
    return setup;
}

// Presses a key and runs the frame that reads it (and the scene load it may ask for).
void Press(BoardHarness& board, const std::string& key) {
    board.PressKey(key);
    board.game().RunFrames(2);
}

// One character per mode in the order move, destroy, then C, H, V, L, T and X, so "d" reads as
// ".x......". Comparing the whole string also catches a mode that was left on by mistake.
std::string Modes(const GameManager& m) {
    std::string out;
    for (bool on : {m.debugMove, m.debugDes, m.debugC_Skill, m.debugH_Skill, m.debugV_Skill, m.debugL_Skill, m.debugT_Skill,
                    m.debugX_Skill})
        out += on ? "x" : ".";
    return out;
}

TEST(DeveloperKeys, TheSwitchIsOnWhenStoredAsOne) {
    BoardHarness board(BoardHarness::KeysLevel(kBoard));
    EXPECT_EQ(game::velmorasdk::getDebug(), 0);  // a fresh store
    // A stored "0" has to read as off: that the key exists is not enough.
    engine::Prefs::SetString(game::velmorasdk::kDebugKey, "0");
    EXPECT_EQ(game::velmorasdk::getDebug(), 0);
    engine::Prefs::SetString(game::velmorasdk::kDebugKey, "1");
    EXPECT_EQ(game::velmorasdk::getDebug(), 1);
}

// By the cases, "1" and "2" step by one, "4" goes up ten, "5" down ten, "7" up a hundred and "8"
// down a hundred. The lower end differs by key: "2" on level 1 stays at 1, and 5 with "5" gives 1,
// but 10 with "5" and 100 with "8" select 0.
TEST(DeveloperKeys, DigitsJumpToAnotherLevelAndLoadTheBoardAgain) {
    const struct {
        int from;
        const char* key;
        int selected;
    } cases[] = {
        {1, "1", 2}, {1, "2", 1}, {12, "5", 2}, {5, "5", 1}, {10, "5", 0}, {100, "8", 0}, {3, "4", 13}, {3, "7", 103}, {3, "2", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.key);
        BoardHarness::Setup setup = On(c.from);
        // Starting levels such as 3, 5, 10, 12 and 100 are not among the layouts that On supplies.
        setup.layouts[c.from] = setup.level;
        BoardHarness board(setup);
        ASSERT_TRUE(board.Settle());
        // The id is kept, not the object's address: the load destroys the old manager, and a new
        // object could be given the same address.
        const int64_t before = board.manager().gameObject().id();
        Press(board, c.key);
        EXPECT_EQ(game::UserData::DB_SelectLevel(), c.selected);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoragamein");
        // The manager is looked up again through `instance`, because the one that existed before
        // the key press belonged to the old scene.
        ASSERT_TRUE(GameManager::instance);
        EXPECT_NE(GameManager::instance->gameObject().id(), before);  // a new board
        ASSERT_TRUE(board.Settle());  // level 0 plays the first layout
    }
}

TEST(DeveloperKeys, WWinsAtOnceAndGoesToTheMap) {
    BoardHarness board(On());
    ASSERT_TRUE(board.Settle());
    // A passed level that differs from the level being played (1) makes the result telling: the
    // win raises the stored 4 to 5 and does not set it from the current level.
    game::UserData::DB_PassLevel(4);
    const int moves = board.MovesLeft();
    board.PressKey("w");
    // A single frame, unlike Press, because the end state, the rewards and the change to the map
    // all have to be in place after the frame that reads the key.
    board.game().RunFrames(1);
    EXPECT_EQ(board.MovesLeft(), moves);  // nothing is played
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Win);
    EXPECT_EQ(GameManager::gameEndData.coin, 30);
    EXPECT_EQ(GameManager::gameEndData.fish, 30);
    EXPECT_EQ(GameManager::gameEndData.star, 3);
    EXPECT_EQ(GameManager::gameEndData.key, 1);
    EXPECT_EQ(game::UserData::DB_PassLevel(), 5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoraditu");
}

TEST(DeveloperKeys, ModeKeysKeepAtMostOneModeOnAndYOrEscapeTurnAllOff) {
    BoardHarness board(On());
    ASSERT_TRUE(board.Settle());
    GameManager& m = board.manager();
    // The steps run on one board, each starting from the modes the step before left on. So "h"
    // after "c" has to clear the colour bomb mode, and the second "c" shows that a repeated key
    // keeps its mode on and does not toggle it.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"d", ".x......"}, {"c", "..x....."}, {"c", "..x....."}, {"h", "...x...."}, {"v", "....x..."}, {"l", ".....x.."},
        {"t", "......x."}, {"x", ".......x"}, {"a", "x......."}, {"y", "........"}, {"d", ".x......"}, {"escape", "........"},
    };
    for (const auto& [key, modes] : steps) {
        SCOPED_TRACE(key);
        Press(board, key);
        EXPECT_EQ(Modes(m), modes);
    }
    // Setting the fields directly gets round the rule of one mode at a time, so two are on
    // together. Pressing the key of a mode that is already on leaves the other flags alone too,
    // which is why both survive.
    m.debugMove = true;  // the debug tools set it directly
    m.debugH_Skill = true;
    Press(board, "h");  // already on: nothing
    EXPECT_EQ(Modes(m), "x..x....");
}

TEST(DeveloperKeys, ZeroOrMLeavesOneMoveAndNMakesAnLSpecial) {
    BoardHarness board(On());
    ASSERT_TRUE(board.Settle());
    Press(board, "0");
    EXPECT_EQ(board.MovesLeft(), 1);
    // The first key already brought the count down to 1, so it is raised again; without this the
    // "m" check would pass even if the key did nothing.
    game::DatavelmoraManager::moveStep(7);
    Press(board, "m");
    EXPECT_EQ(board.MovesLeft(), 1);
    Press(board, "n");
    // Searches the whole picture, so the test does not depend on which cell receives the special.
    EXPECT_NE(board.Picture().find("*L"), std::string::npos) << board.Picture();
}

// The three blocks share one board and build on each other: the hole made at (1, 1) and the colour
// bomb made at (0, 0) both appear again in the last expected picture.
TEST(DeveloperKeys, EditingModesActOnAPickAndSpendNoMove) {
    BoardHarness board(On());
    ASSERT_TRUE(board.Settle());
    GameManager& m = board.manager();
    const int moves = board.MovesLeft();
    {
        SCOPED_TRACE("destroy: the cell stays empty");
        Press(board, "d");
        // Picks are refused while the board is busy, so each pick waits here first. The mode
        // outlasts the wait.
        ASSERT_TRUE(board.WaitUntilPlayable());
        board.Press(1, 1);
        board.game().RunFrames(2);
        board.Release(1, 1);
        board.game().RunFrames(1);
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed("A B C\nB _ A\nC A B"));
        EXPECT_EQ(board.MovesLeft(), moves);
        EXPECT_TRUE(m.debugDes);  // the mode stays
    }
    {
        SCOPED_TRACE("colour bomb: each pick makes one");
        Press(board, "c");
        ASSERT_TRUE(board.WaitUntilPlayable());
        board.Press(0, 0);
        board.game().RunFrames(2);
        board.Release(0, 0);
        board.game().RunFrames(1);
        EXPECT_EQ(board.PieceAt(0, 0)->data.skillType, SkilltarvinType::C_SKILL);
        EXPECT_EQ(board.MovesLeft(), moves);
        ASSERT_TRUE(board.RunUntilStill());
        // Looked at again once everything has come to rest: a bomb set off by the release would
        // have left the cell by now.
        EXPECT_EQ(board.PieceAt(0, 0)->data.skillType, SkilltarvinType::C_SKILL);  // the release fired nothing
    }
    {
        SCOPED_TRACE("free move: two pieces change places without a match and without a move");
        Press(board, "a");
        // Rows count from the bottom while pictures are written from the top, so row 2 is the
        // first line: "A B C" becomes "B A C". Swap answers false because it reports whether a
        // move was spent, not whether the pieces moved.
        EXPECT_FALSE(board.Swap(2, 0, 2, 1));  // refused after the swap: no move spent
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed("B A C\nB _ A\nC*C A B"));
        EXPECT_EQ(board.MovesLeft(), moves);
    }
}

TEST(DeveloperKeys, KeysWaitOutTheReleaseGuardButNotABusyPausedOrWonBoard) {
    BoardHarness board(On());
    ASSERT_TRUE(board.Settle());
    {
        SCOPED_TRACE("within 400 ms of a release");
        board.Press(0, 0);
        board.game().RunFrames(1);
        board.Release(0, 0);
        board.game().RunFrames(1);
        Press(board, "0");
        // All 20 moves are still there, so the key was dropped and not merely delayed. After the
        // wait the same key has to be pressed again to act.
        EXPECT_EQ(board.MovesLeft(), 20);
        board.RunFor(0.4f);
        Press(board, "0");
        EXPECT_EQ(board.MovesLeft(), 1);
    }
    // Each case puts the board in one state that stops play: a flag of the manager, reached
    // through a pointer to member, or the win flag of the interface. The keys must act in all
    // three.
    const struct {
        const char* name;
        bool GameManager::*flag;
        bool GameUI;
    } cases[] = {{"paused", &GameManager::gamePaused, false}, {"busy", &GameManager::wait, false}, {"won", nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left one move, so the count is raised again to make the effect of the
        // key visible.
        game::DatavelmoraManager::moveStep(9);
        if (c.flag) board.manager().*c.flag = true;
        if (c.GameUI) board.ui().isWin = true;
        Press(board, "m");
        EXPECT_EQ(board.MovesLeft(), 1);
        // Undone before the next case, so that each state is tested on its own.
        if (c.flag) board.manager().*c.flag = false;
        board.ui().isWin = false;
    }
}

TEST(DeveloperKeys, WithTheSwitchOffNoKeyActs) {
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(kBoard)));
    ASSERT_TRUE(board.Settle());
    // The end state is static and not tied to this board, so its value is read here and checked
    // for no change instead of being assumed.
    const game::GameEndState end = GameManager::gameEndState;
    // One key or more from each group: moves, modes, win, level jump and making a special. They
    // share one board, so the effect of any key would also show in the checks of the keys after
    // it.
    for (const char* key : {"0", "m", "d", "a", "w", "2", "n"}) {
        SCOPED_TRACE(key);
        Press(board, key);
        EXPECT_EQ(board.MovesLeft(), 20);
        EXPECT_EQ(Modes(board.manager()), "........");
        EXPECT_EQ(GameManager::gameEndState, end);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoragamein");
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed(kBoard));
    }
}

} // namespace

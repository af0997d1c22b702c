// The level's goal keys as the goal-driven choices read them, and the cell test of a landing plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../board/LevelJsonEdit.h"
#include "data/Ulti.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/SkillManager.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;
using testsupport::Level;
using List = std::vector<std::string>;

// Replaces the level's whole "suodata" list with one single-key object per setting, in the order
// given: the pair "NSUOXA", "2-0-0" becomes {"NSUOXA": "2-0-0"}.
std::string WithLocks(const BoardHarness::Sketch& sketch, const std::vector<std::pair<std::string, std::string>>& settings) {
    return boardtest::Edited(BoardHarness::LevelJson(sketch), [&](engine::Json& j) {
        engine::Json list = engine::Json::array();
        for (const auto& [key, value] : settings) list.push_back({{key, value}});
        j["settings"]["suodata"] = list;
    });
}

TEST(GoalKeys, TheTargetsStillCountingInOrderWithTheirRepeats) {
    {
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("A B C\nC A B"), Level(9, 20, R"([{"A": 5}, {"B": 0}, {"NHDJ1": 2}, {"A": 1}])")));
        ASSERT_TRUE(board.Settle());
        // B has nothing left to count and drops out, while the second A is kept rather than
        // merged, so a key with two live targets is listed twice.
        EXPECT_EQ(game::Ulti::getRenwuKey(), (List{"A", "NHDJ1", "A"}));
    }
    // Levels below type 9 have no target row.
    BoardHarness single(BoardHarness::KeysLevel(BoardHarness::Roofed("A B C\nC A B"), Level(1, 20, R"([{"A": 5}])")));
    ASSERT_TRUE(single.Settle());
    EXPECT_EQ(game::Ulti::getRenwuKey(), List{});
}

TEST(GoalKeys, HatsWhileBlueCandiesAreStillToMakeThenLockLettersThenLauncherColours) {
    // Sketch rows are written from the top, so "NSUOXA" lies in row 0 and the other two lock heads
    // in row 1, B left of C. The letter C reaches the list three times: from the targets, from
    // "NSUOXC" and from the launcher, which comes last.
    BoardHarness board(BoardHarness::Setup{
        .level = WithLocks({.floor = "X X X X\nX X X X",
                            .cover = "NSUOXB NSUOB2 N NSUOXC\nNSUOXA N N N",
                            .pieces = "B C NMAOZI D\nA NWJJC1#1#4#1# D C",
                            .targets = R"([{"E": 12}, {"C": 3}])"},
                           {{"NSUOXA", "2-0-0"}, {"NSUOXB", "2-2-1"}, {"NSUOXC", "1-1-1"}}),
        .rows = {{"DataGameObj", "NWJJC1|80|NWJJC1||||100|0|0|0|0|0|0|0|0|||"}}});
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    game::levelmanagersCandy& level = board.level();
    ASSERT_TRUE(level.isNMAOZI && level.isSuo && level.isWJJ);
    EXPECT_EQ(level.iAddcolorZ, 12);
    // Rows from the bottom: the lock "NSUOXA" first; "NSUOB2" is a lock's part, no head.
    EXPECT_EQ(game::Ulti::getRenwuKey(), (List{"E", "C", "NMAOZI", "A", "B", "C", "C"}));
    // Only the counter is cleared, not the target of 12 E: "NMAOZI" leaves the list, but E stays
    // because its own target still counts.
    level.iAddcolorZ = 0;
    EXPECT_EQ(game::Ulti::getRenwuKey(), (List{"E", "C", "A", "B", "C", "C"}));
}

TEST(LandingCellTest, ACellServesNothingCountedOnlyWithoutGoalPieceTileOrShield) {
    const struct {
        const char* name;
        int row, col, bcount;
        bool free;
    } cases[] = {
        {"a plain candy of no goal", 0, 2, 1, true},
        {"the same after the second flight", 0, 2, 2, false},
        {"a candy of a goal key", 0, 0, 0, false},
        {"below a drop-down piece in the column", 0, 3, 0, false},
        {"a drop-down piece's own cell", 1, 3, 0, false},
        {"above it", 2, 3, 0, true},
        {"an under-tile", 1, 1, 0, false},
        {"under ice (any other cover)", 2, 0, 0, true},
        {"under grass", 2, 1, 0, false},
        {"an empty cell", 2, 2, 0, true},
    };
    // The dotted line is row 3 and "A B E D" is row 0, so 0,2 holds an E, which is no goal, and
    // 0,0 an A, which is. NXN stands on 1,3: the D below it is in its way down, the C above it is
    // not.
    BoardHarness board(BoardHarness::KeysLevel(". . . .\nB C D C\nD E A NXN\nA B E D",
                                               {.floor = "",
                                                .cover = "N N N N\nB NHTOP N N\nN N N N\nN N N N",
                                                .underTile = "N N N N\nN N N N\nN NDC1 N N\nN N N N",
                                                .targets = R"([{"A": 9}, {"NXN": 1}])"}));
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.level().isXN);
    // The row above 2,2 holds no piece that could fall in, so the cell is still empty when the
    // cases are tested.
    board.Empty(2, 2);
    board.RunFor(0.02f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board.skills().checkRenwu(float(c.row), float(c.col), c.bcount), c.free);
    }
}

} // namespace

// The levels of the four-colour boxes and the bottle (21), the nests and the candy box (22) and the
// lamps (24): they load and settle, and thirty moves of play never leave a piece of an obstacle
// without its anchor.
#include <gtest/gtest.h>

#include <string>

#include "ObstacleScenes.h"
#include "support/BoardHarness.h"

namespace {

using obstaclescene::Orphans;
using testsupport::BoardHarness;

TEST(SlotObstacleLevels, TheyPlayThirtyMovesWithoutAPieceOutlivingItsObstacle) {
    const struct {
        int level;
        int row, col;  // an obstacle's anchor
    } levels[] = {{21, 6, 1}, {22, 3, 1}, {24, 2, 0}};
    for (const auto& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.level));
        BoardHarness board(BoardHarness::Shipped(l.level));
        ASSERT_EQ(board.LoadErrorText(), "");
        ASSERT_TRUE(board.Settle());
        EXPECT_GT(board.SlotsLeft(l.row, l.col), 0);
        EXPECT_EQ(Orphans(board), "");
        int total = 0;
        for (const auto& [key, count] : board.Targets()) total += count;
        int played = 0;
        for (; played < 30 && board.OpenPanel().empty() && !board.IsWon(); ++played) {
            const int move = played;
            if (!board.PlaySwaps(1)) break;
            ASSERT_TRUE(board.RunUntilStill(20));
            EXPECT_EQ(Orphans(board), "") << "after move " << move + 1 << "\n" << board.Picture();
        }
        EXPECT_TRUE(played >= 28 || !board.OpenPanel().empty() || board.IsWon()) << played << " moves";
        int left = 0;
        for (const auto& [key, count] : board.Targets()) left += count;
        EXPECT_LT(left, total);  // the obstacles were hit
    }
}

} // namespace

// The levels of the four-colour boxes and the bottle (21), the nests and the candy box (22) and the
// lamps (24): they load and settle, and thirty moves of play never leave a piece of an obstacle
// without its anchor.
#include <gtest/gtest.h>

#include <string>

#include "play/pieces/Obj.h"
#include "play/pieces/Obj_BP.h"
#include "play/pieces/Obj_NW.h"
#include "play/pieces/Obj_YS.h"
#include "play/pieces/obj_deng.h"
#include "play/pieces/obj_tgh.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using testsupport::BoardHarness;

bool HoldsComponent(const Obj* anchor, const std::string& key) {
    if (!anchor) return false;
    if (key == "NYS") return bool(anchor->_Obj_YS);
    if (key == "NBP") return bool(anchor->_Obj_BP);
    if (key == "NNW") return bool(anchor->_Obj_NW);
    if (key == "NTGH") return bool(anchor->_Obj_TGH);
    return bool(anchor->_obj_deng);
}

// Every piece of an obstacle still on the board has its anchor, with the component, on the board: a
// 2x2's by its cell's mark, a lamp's within two cells up and left.
std::string Orphans(const BoardHarness& board) {
    std::string out;
    const auto& grid = board.objArray();
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            const Obj* piece = board.PieceAt(row, col);
            if (!piece) continue;
            const std::string& key = piece->data.key;
            bool found = false;
            if (key == "NYS" || key == "NBP" || key == "NNW" || key == "NTGH") {
                const engine::Vec2 at = piece->GetPanziObjPos();
                found = HoldsComponent(board.PieceAt(int(at.x), int(at.y)), key);
            } else if (key.rfind("NCD", 0) == 0) {
                for (int dr = 0; dr <= 2; ++dr)
                    for (int dc = 0; dc <= 2; ++dc) found |= HoldsComponent(board.PieceAt(row + dr, col - dc), key);
            } else {
                continue;
            }
            if (!found) out += " " + key + "@" + std::to_string(row) + "," + std::to_string(col);
        }
    return out;
}

TEST(SlotObstacleLevels, TheyPlayThirtyMovesWithoutAPieceOutlivingItsObstacle) {
    const struct {
        int level;
        int row, col;  // an obstacle's anchor
    } levels[] = {{21, 6, 1}, {22, 3, 1}, {24, 7, 0}};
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

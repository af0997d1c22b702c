// Same-colour runs: which pieces would line up with a piece of a type on a cell, small boards in and
// the lines out.
#include <gtest/gtest.h>

#include <functional>

#include "play/pieces/Obj.h"
#include "play/pieces/PieceFixtures.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using piecetest::Cells;
using testsupport::BoardHarness;

// A cover that keeps the piece under it out of every line, and one that does not ("B" ships so).
const std::pair<std::string, std::string> kNoMatchCover = {"DataGameTop", "NX|3|20|x||0|0|0|1|0||"};
// The types of the candies with these keys. Type 3, used in one case below, is that of D, which is
// not on that case's board.
constexpr int A = 0, B = 1;

// A run goes outward from the cell and ends at the first piece that fails, even if matching ones
// follow. In "A A A B" with a special on column 1, the scan from column 3 takes 0,2, stops at 0,1
// and never reaches 0,0.
TEST(RunScan, LinesThroughACellStopAtTheFirstPieceThatDoesNotLineUp) {
    using Prepare = std::function<void(BoardHarness&)>;
    const struct {
        const char* name;
        const char* board;
        const char* cover;
        Prepare prepare;
        // `caller` is the cell of the piece that is asked, `at` the cell whose row and column are
        // scanned. They differ for a swap: in "A B A A" the piece from 0,0 asks about 0,1 and must
        // not count itself on its old cell, so only 0,2 and 0,3 remain.
        std::pair<int, int> caller, at;
        // With typeY 1 a busy piece ends the run, with 0 it is counted like an idle one.
        int type, typeY;
        bool bonus;  // the caller in the middle
        // Rows are listed left to right and columns top to bottom, with the bonus in its place
        // between the two sides. An empty text means no line: the bonus alone does not make one.
        const char* row;
        const char* col;
    } cases[] = {
        {"one neighbour on one side", "A B C D", "", {}, {0, 1}, {0, 1}, A, 1, false, "0,0", ""},
        {"no neighbour of the type: no line, bonus or not", "A B C", "", {}, {0, 1}, {0, 1}, 3, 1, true, "", ""},
        {"the bonus between the runs", "A B A", "", {}, {0, 1}, {0, 1}, A, 1, true, "0,0 0,1 0,2", ""},
        {"top to bottom", "A\nA\nB\nA\nA", "", {}, {2, 0}, {2, 0}, A, 1, false, "", "4,0 3,0 1,0 0,0"},
        {"a special of the colour ends it", "A A A B", "",
         [](BoardHarness& b) { b.PieceAt(0, 1)->data.skillType = game::SkilltarvinType::H_SKILL; }, {0, 3}, {0, 3}, A, 1,
         false, "0,2", ""},
        {"specials made with a kind line up with nothing", "A*H A*V B", "", {}, {0, 2}, {0, 2}, 100, 0, false, "", ""},
        {"a busy piece ends a run of idle ones", "A A A B", "",
         [](BoardHarness& b) { b.PieceAt(0, 1)->data.objState(game::ObjState::Drop); }, {0, 3}, {0, 3}, A, 1, false,
         "0,2", ""},
        {"with typeY 0 busy pieces count", "A A A B", "",
         [](BoardHarness& b) { b.PieceAt(0, 1)->data.objState(game::ObjState::Drop); }, {0, 3}, {0, 3}, A, 0, false,
         "0,0 0,1 0,2", ""},
        {"a piece on a hole ends it", "A . A B", "", [](BoardHarness& b) { b.PutPiece(0, 1, "A"); }, {0, 3}, {0, 3}, A,
         1, false, "0,2", ""},
        {"a cover without b_DownMatch ends it", "A A A B", "N NX N N", {}, {0, 3}, {0, 3}, A, 1, false, "0,2", ""},
        {"a cover with b_DownMatch does not", "A A A B", "N B N N", {}, {0, 3}, {0, 3}, A, 1, false, "0,0 0,1 0,2", ""},
        {"a covered cell is in no line", "A A B\nC C A\nC D A", "N N N\nN N NX\nN N N", {}, {1, 2}, {1, 2}, A, 1, false,
         "", ""},
        {"a swap stops at the caller's own column", "A B A A", "", {}, {0, 0}, {0, 1}, A, 1, false, "0,2 0,3", ""},
        {"a swap from above sees the whole row", "C D C C\nA B A A", "", {}, {1, 1}, {0, 1}, A, 1, false, "0,0 0,2 0,3",
         ""},
        {"the board's edges", "A B\nA A", "", {}, {0, 0}, {0, 0}, A, 1, false, "0,1", "1,0"},
    };
    // Each case builds its own board, so what `prepare` does to the pieces does not reach the next
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness::Sketch sketch{.floor = "", .cover = c.cover};
        BoardHarness board({.level = BoardHarness::KeysLevel(c.board, sketch), .rows = {kNoMatchCover}});
        ASSERT_EQ(board.LoadErrorText(), "");
        // An empty `prepare` tests as false. It runs after loading because it changes pieces that
        // are already set up.
        if (c.prepare) c.prepare(board);
        Obj& caller = *board.PieceAt(c.caller.first, c.caller.second);
        const engine::Vec2 at{float(c.at.first), float(c.at.second)};
        Obj* bonus = c.bonus ? &caller : nullptr;
        EXPECT_EQ(Cells(caller.GetRow(at, c.type, bonus, c.typeY)), c.row);
        EXPECT_EQ(Cells(caller.GetCol(at, c.type, bonus, c.typeY)), c.col);
        // The Tip variants must give the same cells in the same order as GetRow and GetCol.
        EXPECT_EQ(Cells(caller.GetRowTip(at, c.type, bonus, c.typeY)), c.row);
        EXPECT_EQ(Cells(caller.GetColTip(at, c.type, bonus, c.typeY)), c.col);
    }
}

TEST(RunScan, EachWalkGoesOneWayNearestFirstAndNoneLeavesTheBoard) {
    // Every piece is an A, so only the board's edges and the cover on the bottom right cell can
    // end a walk.
    BoardHarness board({.level = BoardHarness::KeysLevel("A A A\nA A A\nA A A", {.floor = "", .cover = "N N N\nN N N\nN N NX"}),
                        .rows = {kNoMatchCover}});
    const struct {
        int row, col;
        // Nearest first differs from GetCol's order: upward from 0,0 the walk gives 1,0 before
        // 2,0, where GetCol lists the higher cell first.
        const char *left, *right, *top, *bot;
    } cases[] = {
        {1, 1, "1,0", "1,2", "2,1", "0,1"},
        {0, 0, "", "0,1", "1,0 2,0", ""},  // the cover on (0, 2) ends the right walk
        {2, 0, "", "2,1 2,2", "", "1,0 0,0"},
        {0, 2, "", "", "", ""},  // covered
    };
    for (const auto& c : cases) {
        const engine::Vec2 at{float(c.row), float(c.col)};
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        const Obj& asker = *board.PieceAt(c.row, c.col);
        EXPECT_EQ(Cells(asker.GetLeft(at, A, 1)), c.left);
        EXPECT_EQ(Cells(asker.GetRight(at, A, 1)), c.right);
        EXPECT_EQ(Cells(asker.GetTop(at, A, 1)), c.top);
        EXPECT_EQ(Cells(asker.GetBot(at, A, 1)), c.bot);
    }
}

} // namespace

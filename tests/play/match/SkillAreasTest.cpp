// The areas of the specials and boosters on small fixed boards: which cells each reaches, in the order
// its routine hits them, and which listed pieces take a skill hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "data/Ulti.h"
#include "play/match/MatchTestCells.h"
#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjState;
using game::Ulti;
using matchtest::Cells;
using testsupport::BoardHarness;

// Lays an under-tile on a cell.
void Tile(BoardHarness& board, int row, int col) {
    auto* down = engine::GameObject::Create("tile")->AddComponent<game::DownObj>();
    down->down.Key = "NDD1";
    board.downs().downArray.at(row, col) = down;
}

// Blockers that skill hits cannot reach on the ring of cells `ring` steps around (4, 4).
void RingOfBlockers(BoardHarness& board, int ring) {
    for (int r = 4 - ring; r <= 4 + ring; ++r)
        for (int c = 4 - ring; c <= 4 + ring; ++c)
            if (std::max(std::abs(r - 4), std::abs(c - 4)) == ring) board.PutPiece(r, c, "NK");
}

// The cell count, then the first cells.
std::string Head(const std::vector<engine::Vec2>& cells, size_t n) {
    const std::vector<engine::Vec2> head(cells.begin(), cells.begin() + std::min(n, cells.size()));
    return std::to_string(cells.size()) + ": " + Cells(head);
}

TEST(SkillAreas, EachAreaListsItsHittableCellsInHitOrder) {
    using Query = std::function<std::string(BoardHarness&)>;
    const auto row = [](int x, int y) -> Query { return [=](BoardHarness&) { return Cells(Ulti::GetObjLittleH_Skill_Pos(x, y)); }; };
    const auto col = [](int x, int y) -> Query { return [=](BoardHarness&) { return Cells(Ulti::GetObjLittleV_Skill_Pos(x, y)); }; };
    const auto square = [](int x, int y) -> Query {
        return [=](BoardHarness&) { return Cells(Ulti::GetObjGround_L_Skill_Pos(x, y)); };
    };
    const auto big = [](int x, int y) -> Query {
        return [=](BoardHarness& b) { return Cells(Ulti::GetObjBigGround_Tian9_9(b.PieceAt(x, y))); };
    };
    const std::string open5 = matchtest::OpenBoard(5, 5), open9 = matchtest::OpenBoard(9, 9);
    const struct {
        const char* name;
        std::string board;
        const char* cover;
        std::function<void(BoardHarness&)> prepare;
        Query query;
        const char* cells;
    } cases[] = {
        // Row and column lines: the special's own cell, then outward, the nearer side first.
        {"a row clear from column 0 runs right, past a blocker, a hole and an empty cell",
         "A*H B NK C D . E _ A", "", {}, row(0, 0), "0,0 0,1 0,3 0,4 0,6 0,8"},
        {"a row clear mid-board alternates, left before right", "A B C D E A B", "", {}, row(0, 1),
         "0,1 0,0 0,2 0,3 0,4 0,5 0,6"},
        {"a column clear from the bottom row lists only the cells above", "A\nB\nNK\nC*V", "", {}, col(0, 0),
         "0,0 2,0 3,0"},
        {"a column clear mid-column alternates, below before above", "A\nB\nC\nD\nE", "", {}, col(2, 0),
         "2,0 1,0 3,0 0,0 4,0"},
        {"a cover that skills hit makes its blocker hittable; one they pass by leaves the piece's flag",
         "A NK NK B", "N B NX NX", {}, row(0, 0), "0,0 0,1 0,3"},
        // A cell with only an under-tile takes the hit, under a cover or not; an empty cell does not.
        {"a tile alone is in the row", "A B C\nD _ _\nB C D", "N N N\nN NX N\nN N N",
         [](BoardHarness& b) { Tile(b, 1, 1); }, row(1, 0), "1,0 1,1"},
        {"a tile alone is in the column", "A B C\nD _ _\nB C D", "", [](BoardHarness& b) { Tile(b, 1, 1); }, col(0, 1),
         "0,1 1,1 2,1"},
        {"a tile alone is in the 5x5 square of a corner", "A B C\nD _ _\nB C D", "",
         [](BoardHarness& b) { Tile(b, 1, 1); }, square(0, 0), "1,1 1,0 0,1 0,2 2,2 2,1 2,0"},
        {"a tile alone is in the 9x9 area, which grows past it", "A B C\nD _ _\nB C D", "",
         [](BoardHarness& b) { Tile(b, 1, 1); }, big(0, 0), "0,0 1,1 1,0 0,1 0,2 2,2 2,1 2,0"},
        // The 5x5 square: the inner ring, then the outer ring, centre left out.
        {"the 5x5 square in its order", open5, "", {}, square(2, 2),
         "1,3 1,2 1,1 3,3 3,2 3,1 2,3 2,1 0,4 1,4 2,4 3,4 4,4 0,3 4,3 0,2 4,2 0,1 4,1 0,0 1,0 2,0 3,0 4,0"},
        {"the 5x5 square of a corner holds its 3x3 block", open5, "", {}, square(0, 0), "1,1 1,0 0,1 0,2 1,2 2,2 2,1 2,0"},
        // The 9x9 area: the centre and its ring, then each growth step's cells in the ring's order.
        {"the 9x9 area in its order", matchtest::OpenBoard(3, 5), "", {}, big(1, 2),
         "1,2 0,3 0,2 0,1 2,3 2,2 2,1 1,3 1,1 1,4 0,4 1,0 0,0 2,4 2,0"},
        {"a wall of blockers on the first ring: the area still grows behind it", open9, "",
         [](BoardHarness& b) { RingOfBlockers(b, 1); },
         [](BoardHarness& b) { return Head(Ulti::GetObjBigGround_Tian9_9(b.PieceAt(4, 4)), 6); },
         "73: 4,4 2,6 2,5 2,4 4,6 3,6"},
        {"a wall two rings out stops it", open9, "", [](BoardHarness& b) { RingOfBlockers(b, 2); }, big(4, 4),
         "4,4 3,5 3,4 3,3 5,5 5,4 5,3 4,5 4,3"},
        {"the area reaches four cells out at most", matchtest::OpenBoard(11, 11), "", {},
         [](BoardHarness& b) { return Head(Ulti::GetObjBigGround_Tian9_9(b.PieceAt(5, 5)), 0); }, "81: "},
        // Booster lines: every piece, no hittable test; the pieces of listed cells.
        {"the row booster: the whole row left to right", "A NK _ B\nC D E A", "", {},
         [](BoardHarness& b) { return Cells(Ulti::GetObjLittleH_PropsSkill(b.PieceAt(1, 3))); }, "1,0 1,1 1,3"},
        {"the column booster: the whole column top to bottom", "A B\nNK C\n_ D\nB E", "", {},
         [](BoardHarness& b) { return Cells(Ulti::GetObjLittleV_PropsSkill(b.PieceAt(0, 0))); }, "3,0 2,0 0,0"},
        {"the pieces of listed cells, in the list's order", "A _ B C", "", {},
         [](BoardHarness&) {
             return Cells(Ulti::getObjforList({{0, 3}, {0, 1}, {5, 5}, {-1, 0}, {0, 0}}));
         },
         "0,3 0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board({.level = BoardHarness::KeysLevel(c.board, {.floor = "", .cover = c.cover}),
                            .rows = {matchtest::kBlocker, matchtest::kSkillProofCover}});
        ASSERT_EQ(board.LoadErrorText(), "");
        if (c.prepare) c.prepare(board);
        EXPECT_EQ(c.query(board), c.cells);
    }
}

TEST(SkillAreas, RemoveStateMarksWhatTakesAHitNow) {
    // Candies that skills hit take it unless already on their way out; obstacles always do.
    // The last two: the colour bomb (type 6) and the lowest obstacle type, 7, both on their way out.
    BoardHarness board({.level = BoardHarness::KeysLevel("A B C D E NK NS NK G N7"),
                        .rows = {matchtest::kBlocker, matchtest::kSkillBlocker, piecetest::PieceRow("N7", 7, "0")}});
    ASSERT_EQ(board.LoadErrorText(), "");
    const ObjState before[] = {ObjState::None,      ObjState::MoveIng, ObjState::ReMoveIng, ObjState::WaitRemove,
                               ObjState::WaitSkillTwoRemove, ObjState::ReMoveIng, ObjState::None, ObjState::None,
                               ObjState::ReMoveIng, ObjState::ReMoveIng};
    game::ObjList listed;
    for (int c = 0; c < 10; ++c) {
        board.PieceAt(0, c)->data.objState(before[c]);
        listed.push_back(board.PieceAt(0, c));
    }
    std::swap(listed[0], listed[1]);  // the result keeps the list's order
    listed.push_back(nullptr);        // a piece gone since it was listed
    EXPECT_EQ(Cells(Ulti::RemoveState(listed)), "0,1 0,0 0,5 0,6 0,7 0,9");
    const ObjState after[] = {ObjState::WaitRemove, ObjState::WaitRemove, ObjState::ReMoveIng, ObjState::WaitRemove,
                              ObjState::WaitSkillTwoRemove, ObjState::WaitRemove, ObjState::WaitRemove,
                              ObjState::WaitRemove, ObjState::ReMoveIng, ObjState::WaitRemove};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(board.PieceAt(0, c)->data.objState(), after[c]) << "column " << c;

    // A candy that skills do not hit stays out, idle.
    Obj& proof = *board.PieceAt(0, 2);
    proof.data.objState(ObjState::None);
    proof.data.b_RemoveBySkill = false;
    EXPECT_EQ(Cells(Ulti::RemoveState({&proof})), "");
    EXPECT_EQ(proof.data.objState(), ObjState::None);
}

} // namespace

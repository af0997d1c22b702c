// The board's cell and neighbour questions and the shuffle's junctions, on small fixed boards.
#include <gtest/gtest.h>

#include <optional>

#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "play/board/ShuffleData.h"
#include "data/Ulti.h"
#include "play/match/MatchTestCells.h"
#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace {

using game::Ulti;
using matchtest::Cells;
using testsupport::BoardHarness;

TEST(BoardQueries, CellTestsForSkillsTilesAndCovers) {
    // Row 1: a candy, a blocker under a cover that skills hit, an empty cell with a tile, a hole.
    // Row 0: an empty cell, a blocker, a candy under a cover that skills pass by, a tile under one.
    BoardHarness board({.level = BoardHarness::KeysLevel("A NK _ .\n_ NK B _", {.floor = "", .cover = "N B N N\nN N NX NX"}),
                        .rows = {matchtest::kBlocker, matchtest::kSkillProofCover}});
    ASSERT_EQ(board.LoadErrorText(), "");
    for (const auto& [row, col] : {std::pair{1, 2}, std::pair{0, 3}}) {
        auto* down = engine::GameObject::Create("tile")->AddComponent<game::DownObj>();
        board.downs().downArray.at(row, col) = down;
    }
    const struct {
        int row, col;
        bool hittable, piece, tile, cover;
    } cases[] = {
        {1, 0, true, true, false, false},   {1, 1, true, true, false, true},    {1, 2, true, false, true, false},
        {1, 3, false, false, false, false}, {0, 0, false, false, false, false}, {0, 1, false, true, false, false},
        {0, 2, true, true, false, true},    {0, 3, true, false, true, true},    {-1, 0, false, false, false, false},
        {2, 0, false, false, false, false}, {0, 4, false, false, false, false}, {0, -1, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        for (bool isCandy : {false, true}) {
            EXPECT_EQ(Ulti::CheckGroudHVT_Skill(c.row, c.col, isCandy), c.hittable);
            EXPECT_EQ(Ulti::CheckObjNull_Skill(c.row, c.col, isCandy), c.piece);
            EXPECT_EQ(Ulti::CheckObjNull_Down(c.row, c.col, isCandy), c.tile);
            EXPECT_EQ(Ulti::CheckObjNull_Top(c.row, c.col, isCandy), c.cover);
        }
    }
}

TEST(BoardQueries, NeighboursComeBelowAboveLeftRight) {
    // (2, 1) has a row special below, a colour bomb above, a blocker left and a column special right.
    // Holes: (1, 2), and (0, 1) under a piece put there.
    BoardHarness board({.level = BoardHarness::KeysLevel("C G E\nNK A B*V\nC*X B*H .\nB . C"), .rows = {matchtest::kBlocker}});
    ASSERT_EQ(board.LoadErrorText(), "");
    board.PutPiece(0, 1, "A");
    const auto around = [&](int r, int c) { return Ulti::GetObjGround_NoTypeXIAOYU5(board.PieceAt(r, c)); };
    const auto specials = [&](int r, int c) { return Cells(Ulti::GetObjGround_SKill(board.PieceAt(r, c))); };
    ASSERT_TRUE(around(2, 1).has_value());
    EXPECT_EQ(Cells(*around(2, 1)), "1,1 3,1 2,0 2,2");
    EXPECT_EQ(specials(2, 1), "1,1 3,1 2,2");
    ASSERT_TRUE(around(0, 0).has_value());
    EXPECT_EQ(Cells(*around(0, 0)), "1,0");  // the piece on the hole beside it is left out
    ASSERT_TRUE(around(0, 2).has_value());
    EXPECT_EQ(Cells(*around(0, 2)), "");  // no neighbour, but an answer: the piece is a candy
    EXPECT_EQ(specials(1, 1), "1,0");     // any piece may ask for the specials beside it

    // Above type 5 there is no answer at all: the colour bomb, a special made with a kind, a blocker.
    EXPECT_EQ(around(3, 1), std::nullopt);
    EXPECT_EQ(around(1, 1), std::nullopt);
    EXPECT_EQ(around(2, 0), std::nullopt);
    EXPECT_EQ(Ulti::GetObjGround_NoTypeXIAOYU5(nullptr), std::nullopt);

    // The plain neighbour list answers for any piece, and its order is the same.
    const auto all = [&](int r, int c) { return Cells(Ulti::GetObjGround_NoType(*board.PieceAt(r, c))); };
    EXPECT_EQ(all(2, 1), "1,1 3,1 2,0 2,2");
    EXPECT_EQ(all(3, 1), "2,1 3,0 3,2");  // the colour bomb on the top row
    EXPECT_EQ(all(1, 1), "2,1 1,0");      // the holes below and right of the row special are left out
    EXPECT_EQ(all(2, 0), "1,0 3,0 2,1");  // the blocker on the left edge
    EXPECT_EQ(all(0, 0), "1,0");
    board.Empty(1, 0);
    EXPECT_EQ(all(2, 0), "3,0 2,1");  // an empty cell gives nothing
    EXPECT_EQ(Cells(*around(0, 0)), "");
}

TEST(BoardQueries, AColumnHoldsTheDropDownWhereverItStands) {
    BoardHarness board({.level = BoardHarness::KeysLevel("A B C\nB C A\nC A B"), .rows = {piecetest::PieceRow("NXN", 9)}});
    ASSERT_EQ(board.LoadErrorText(), "");
    for (int col = 0; col < 3; ++col) EXPECT_FALSE(Ulti::checktopXN(col)) << col;
    board.PutPiece(0, 1, "NXN");  // bottom row
    board.PutPiece(2, 2, "NXN");  // top row
    EXPECT_FALSE(Ulti::checktopXN(0));
    EXPECT_TRUE(Ulti::checktopXN(1));
    EXPECT_TRUE(Ulti::checktopXN(2));
    EXPECT_FALSE(Ulti::checktopXN(3));  // off the board
    EXPECT_FALSE(Ulti::checktopXN(-1));
}

TEST(BoardQueries, FreeCellsAreMatchedExactly) {
    const std::vector<engine::Vec2> free = {{1, 1}, {1, 2}, {2, 1}};
    EXPECT_TRUE(Ulti::PD_IsShuffleEndDropPos_X({}, free));
    EXPECT_TRUE(Ulti::PD_IsShuffleEndDropPos_X({{2, 1}, {1, 1}}, free));
    EXPECT_FALSE(Ulti::PD_IsShuffleEndDropPos_X({{2, 1}, {2, 2}}, free));
    EXPECT_FALSE(Ulti::PD_IsShuffleEndDropPos_X({{1, 2}}, {{1, 2.5f}, {2, 1}}));
    EXPECT_FALSE(Ulti::PD_IsShuffleEndDropPos_X({{1, 1}}, {}));
}

TEST(BoardQueries, TheFirstJunctionWhoseCellsAreAllFree) {
    // Every cell of a 9 x 9 board, and lists with one shape of free cells.
    std::vector<engine::Vec2> all;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) all.push_back({float(r), float(c)});
    const struct {
        const char* name;
        engine::Vec2 cell;
        std::vector<engine::Vec2> free;
        const char* change;  // "" for none
        const char* target;
    } cases[] = {
        {"the bar below wins when all is free", {4, 4}, all, "3,4", "4,4 3,3 3,5"},
        {"the bar above", {4, 4}, {{5, 3}, {5, 4}, {5, 5}, {6, 4}, {7, 4}}, "5,4", "4,4 5,3 5,5"},
        {"a bar above, the swap at its left end", {4, 4}, {{5, 4}, {5, 5}, {5, 6}}, "5,4", "4,4 5,5 5,6"},
        {"a column to the left, the swap at its foot", {4, 4}, {{4, 3}, {5, 3}, {6, 3}}, "4,3", "4,4 5,3 6,3"},
        {"only a straight line below", {4, 4}, {{3, 4}, {2, 4}, {1, 4}}, "3,4", "4,4 2,4 1,4"},
        {"only a straight line to the right", {4, 4}, {{4, 5}, {4, 6}, {4, 7}}, "4,5", "4,4 4,6 4,7"},
        {"a corner of the board: patterns off the board never match", {0, 0}, all, "1,0", "0,0 1,1 1,2"},
        {"the far corner", {8, 8}, all, "7,8", "8,8 7,7 7,6"},
        {"nothing fits", {4, 4}, {{3, 4}, {3, 3}, {4, 6}, {6, 4}}, "", ""},
        {"the cell itself need not be free", {4, 4}, {{3, 4}, {3, 3}, {3, 5}}, "3,4", "4,4 3,3 3,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<game::ShuffleData> junction = Ulti::GetConnectionPos(c.cell.x, c.cell.y, c.free);
        if (!*c.change) {
            EXPECT_FALSE(junction.has_value());
            continue;
        }
        ASSERT_TRUE(junction.has_value());
        EXPECT_EQ(Cells({junction->changePos}), c.change);
        EXPECT_EQ(Cells(junction->targetPos), c.target);
    }
}

} // namespace

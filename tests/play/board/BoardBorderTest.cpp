// The border around the floor, chosen cell by cell from the holes around it, and the tutorial's
// highlight of single cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "play/board/DatavelmoraManager.h"
#include "play/board/EdgeObj.h"
#include "play/board/FloorObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

// Gives a border piece a readable name such as "1,0 Line Left A". The enum values index the two
// tables, so the names must stay in the order of the enums.
std::string Name(const game::EdgeObj& e) {
    static const char* types[] = {"Interior", "Line", "OutSide"};
    static const char* dirs[] = {"Left", "Top", "Right", "Bot"};
    std::string s = std::to_string(e.row) + "," + std::to_string(e.col) + " " + types[int(e.type)] + " " + dirs[int(e.direction)];
    // The half is named for straight lines only, as a corner is a single piece.
    if (e.type == game::EdgeType::Line) s += e.half == game::EdgeABType::A ? " A" : " B";
    return s;
}

// Every border piece of the board, sorted.
std::vector<std::string> Border(const BoardHarness& board) {
    std::vector<std::string> out;
    for (const engine::GameObject* g : board.grid().edgeParent->children()) out.push_back(Name(*g->GetComponent<game::EdgeObj>()));
    // Sorting makes the result independent of the order in which pieces are made. The lists below
    // must therefore be in string order too: Interior, Line, OutSide, and Bot before Left.
    std::sort(out.begin(), out.end());
    return out;
}

using List = std::vector<std::string>;

TEST(BoardBorder, ALoneCellGetsFourOutsideCornersWhetherHolesOrTheBoardsEdgeSurroundIt) {
    // The directions of corners go round the cell: Left is the upper left, Top the upper right,
    // Right the lower right and Bot the lower left. With all four in place, no half side is left
    // for a line.
    const List corners = {"1,1 OutSide Bot", "1,1 OutSide Left", "1,1 OutSide Right", "1,1 OutSide Top"};
    EXPECT_EQ(Border(BoardHarness(BoardHarness::LevelJson({.floor = "N N N\nN X N\nN N N"}))), corners);
    EXPECT_EQ(Border(BoardHarness(BoardHarness::LevelJson({.floor = "X"}))),
              (List{"0,0 OutSide Bot", "0,0 OutSide Left", "0,0 OutSide Right", "0,0 OutSide Top"}));
}

// Each outer side consists of two halves, and a corner takes up the half on either side of it. Ten
// outer sides make 20 halves; four corners cover eight, which leaves the 12 lines listed. Sides
// between two floored cells get nothing.
TEST(BoardBorder, ARectangleGetsCornersAndHalfSidesAndNoInsideCorners) {
    // 3 wide, 2 high, the whole board.
    EXPECT_EQ(Border(BoardHarness(BoardHarness::LevelJson({.floor = "X X X\nX X X"}))),
              (List{"0,0 Line Bot B", "0,0 Line Left B", "0,0 OutSide Bot",
                    "0,1 Line Bot A", "0,1 Line Bot B",
                    "0,2 Line Bot A", "0,2 Line Right B", "0,2 OutSide Right",
                    "1,0 Line Left A", "1,0 Line Top B", "1,0 OutSide Left",
                    "1,1 Line Top A", "1,1 Line Top B",
                    "1,2 Line Right A", "1,2 Line Top A", "1,2 OutSide Top"}));
}

// The inside corner belongs to the cell above the bend, 1,0. It stands in for the lower half of
// that cell's right side and the left half of the top of 0,1. Outside corners cover the other
// halves, so neither side has a line.
TEST(BoardBorder, TheBendOfAnLGetsAnInsideCorner) {
    // Lower left, lower right and upper left floored; the upper right a hole.
    EXPECT_EQ(Border(BoardHarness(BoardHarness::LevelJson({.floor = "X N\nX X"}))),
              (List{"0,0 Line Bot B", "0,0 Line Left B", "0,0 OutSide Bot",
                    "0,1 Line Bot A", "0,1 OutSide Right", "0,1 OutSide Top",
                    "1,0 Interior Top", "1,0 Line Left A", "1,0 OutSide Left", "1,0 OutSide Top"}));
}

TEST(BoardBorder, EachPieceSitsOnItsCornerOrHalfSideWithThePictureOfItsKind) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X N\nX X"}));
    // Half a cell: corners lie this far from the centre on both axes, and half sides this far on
    // one and half as far on the other.
    const float e = game::DatavelmoraManager::gridSize * 0.5f;
    struct Want {
        std::string piece, sprite;
        // Offset from the centre of the piece's own cell. For Bot, half A is on the left and B on
        // the right; for Left, A is below and B above.
        float dx, dy;
    } wants[] = {
        {"1,0 OutSide Left", "edge_outer_left", -e, e},  {"1,0 OutSide Top", "edge_outer_top", e, e},
        {"0,1 OutSide Right", "edge_outer_right", e, -e}, {"0,0 OutSide Bot", "edge_outer_bottom", -e, -e},
        {"1,0 Interior Top", "edge_inner_top", e, -e},   {"1,0 Line Left A", "edge_line_left", -e, -e / 2},
        {"0,0 Line Left B", "edge_line_left", -e, e / 2}, {"0,0 Line Bot B", "edge_line_bottom", e / 2, -e},
        {"0,1 Line Bot A", "edge_line_bottom", -e / 2, -e},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(w.piece);
        const game::EdgeObj* found = nullptr;
        for (const engine::GameObject* g : board.grid().edgeParent->children())
            if (Name(*g->GetComponent<game::EdgeObj>()) == w.piece) found = g->GetComponent<game::EdgeObj>();
        // Stops here if no piece has that name, since everything below reads through the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_FLOAT_EQ(found->edgeSzie, 0.38f);
        // Measuring from the cell's own position keeps the wanted offsets the same wherever the
        // board is placed.
        const engine::Vec3 cell = game::DatavelmoraManager::GetPositionByRowCol(found->row, found->col);
        const engine::Vec3 p = found->transform().localPosition();
        EXPECT_NEAR(p.x - cell.x, w.dx, 1e-5f);
        EXPECT_NEAR(p.y - cell.y, w.dy, 1e-5f);
        const auto* img = found->gameObject().FindChild("Img")->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(img->sprite()->name, w.sprite);
        EXPECT_EQ(img->sortingOrder(), game::EdgeObj::kOrder);
    }
}

// The drawing order of a cell's floor picture. The cell must be floored, because a hole has no
// floor object to read.
int FloorOrder(const BoardHarness& board, int row, int col) {
    return board.grid().floorObjArray.at(row, col)->Img()->sortingOrder();
}

TEST(BoardBorder, AHighlightedCellRisesAboveTheMaskAndASpecialShowsItsKindPicture) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X", .cover = "N B"}));
    game::GridvelmoraGeneration& grid = board.grid();
    // The last argument makes the piece a row special, which the next line confirms before its
    // picture is checked.
    game::Obj& special = board.PutPiece(0, 0, "A", 1);  // a placed row special
    ASSERT_EQ(special.data.skillType, game::SkilltarvinType::H_SKILL);
    game::Obj& plain = board.PutPiece(0, 1, "B");
    // Kept from before the highlight, to show that a plain candy keeps its own picture while a
    // special changes.
    const std::string plainSprite = plain.img->sprite()->name;
    game::TopObj& cover = *board.covers().TopObjAt(0, 1);

    EXPECT_EQ(FloorOrder(board, 0, 0), -15);
    EXPECT_EQ(cover.Img()->sortingOrder(), 0);
    // Highlighting a cell lifts all its layers together: the floor, the piece and the cover end up
    // on the same order, 1100.
    grid.SetGridHightLayer(0, 0);
    grid.SetGridHightLayer(0, 1);
    EXPECT_EQ(FloorOrder(board, 0, 0), 1100);
    EXPECT_EQ(special.img->sortingOrder(), 1100);
    EXPECT_EQ(special.img->sprite()->name, "icon_special_row");
    EXPECT_EQ(plain.img->sprite()->name, plainSprite);
    EXPECT_EQ(cover.Img()->sortingOrder(), 1100);

    // Clearing puts the floor back to -15 and the cover to 0. The piece gets a guide order of -10,
    // below its default, so the default decides again.
    grid.ClearGridHightLayer(0, 0);
    grid.ClearGridHightLayer(0, 1);
    EXPECT_EQ(FloorOrder(board, 0, 1), -15);
    EXPECT_EQ(special.data.guideOrderLayer, -10);
    EXPECT_EQ(special.img->sortingOrder(), -9);  // the larger of default -9 and guide -10
    EXPECT_EQ(special.img->sprite()->name, "icon_special_row");  // not changed back
    EXPECT_EQ(cover.Img()->sortingOrder(), 0);
    grid.SetGridHightLayer(-1, 7);  // off the board: nothing
    grid.ClearGridHightLayer(5, 0);

    // The mask has its own switch: after cells have been highlighted and cleared it is still off,
    // and only the two calls below turn it on and off.
    EXPECT_FALSE(grid.maskObj->activeSelf());
    grid.OpenMask();
    EXPECT_TRUE(grid.maskObj->activeSelf());
    grid.CloseMask();
    EXPECT_FALSE(grid.maskObj->activeSelf());
}

} // namespace

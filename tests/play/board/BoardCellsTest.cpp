// The floor layer: floored cells and holes, buried collectables, portals, and the cell queries of
// whatever moves pieces, on the board and off it.
#include <gtest/gtest.h>

#include <functional>

#include "play/board/DatavelmoraManager.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace {

using game::GridvelmoraGeneration;
using testsupport::BoardHarness;

// A floor that pieces fall through although it is floored.
const std::pair<std::string, std::string> kFallingFloor = {"DataGameFloor", "Z|falling floor|floor|N|N|Y"};

// Rows top first: D feeding holes, E a hole pieces fall through, N a plain hole, Z the falling floor.
const char* kFloor = "X X X X\n"
                     "D X E N\n"
                     "X D X X\n"
                     "X N Z W\n"
                     "D X X X";

// Five rows of four cells with no pieces at all, so the answers depend on the floor alone until a
// test puts a piece in. Row 0 is the last line of the picture.
BoardHarness::Setup QueryBoard() {
    return {.level = BoardHarness::LevelJson({.floor = kFloor, .pieces = BoardHarness::Uniform(5, 4, "_")}),
            .rows = {kFallingFloor}};
}

TEST(BoardCells, HolesHaveNoFloorObjectAndFeedingHolesMarkTheLevel) {
    {
        BoardHarness board(QueryBoard());
        // A dot is a cell without a floor object, an underscore a floored cell with no piece. Both
        // the falling floor at 1,2 and the W at 1,3 count as floored.
        EXPECT_EQ(board.Picture(), "_ _ _ _\n"
                                   ". _ . .\n"
                                   "_ . _ _\n"
                                   "_ . _ _\n"
                                   ". _ _ _");
        EXPECT_TRUE(board.level().IsDownFloorHasD);
        // Floor objects are named after their key, row and column.
        EXPECT_EQ(board.grid().floorObjArray.at(1, 2)->gameObject().name(), "Z_1_2");
        EXPECT_EQ(board.grid().floorObjArray.at(1, 2)->floor.Key, "Z");
    }
    // Other kinds of holes do not set the mark: here N and E are present, but no D.
    EXPECT_FALSE(BoardHarness(BoardHarness::LevelJson({.floor = "X N E"})).level().IsDownFloorHasD);
}

TEST(BoardCells, QueriesAnswerForHolesFallsAndFeedingHolesOnAndOffTheBoard) {
    BoardHarness board(QueryBoard());
    const GridvelmoraGeneration& g = board.grid();
    using Query = std::function<bool(int, int)>;
    // Each query is listed with cells, as row and column, that must answer yes and cells that must
    // answer no. Cells off the board are among them, so the callers need no range check of their
    // own.
    const struct {
        const char* name;
        Query query;
        std::vector<std::pair<int, int>> yes, no;
    } queries[] = {
        {"CheckFloorNull", [&](int r, int c) { return g.CheckFloorNull(r, c); },
         {{3, 0}, {3, 2}, {3, 3}, {2, 1}, {-1, 0}, {0, 4}, {5, 1}, {0, -1}}, {{3, 1}, {1, 2}, {1, 3}}},
        {"CheckFloorIs_MoveDown", [&](int r, int c) { return g.CheckFloorIs_MoveDown(r, c); },
         {{3, 2}}, {{3, 3}, {3, 0}, {1, 2}, {3, 1}, {-1, 2}, {5, 2}}},
        {"CheckFloorIs_MoveDown_", [&](int r, int c) { return g.CheckFloorIs_MoveDown_(r, c); },
         {{3, 2}, {1, 2}}, {{3, 3}, {3, 1}, {-1, 2}, {1, 4}}},
        {"checkD", [&](int r, int c) { return g.checkD(r, c); }, {{3, 0}, {2, 1}, {0, 0}}, {{3, 2}, {3, 1}, {-1, 0}, {0, 7}}},
        // Floored and empty below: yes; a hole below, or row 0: no.
        {"checkDiaoluoD", [&](int r, int c) { return g.checkDiaoluoD(r, c); }, {{3, 0}}, {{2, 1}, {0, 0}, {3, 1}, {-1, 0}}},
    };
    for (const auto& q : queries) {
        // The cell is added to the message because one failing pair would be hard to find in a
        // loop.
        for (auto [r, c] : q.yes) EXPECT_TRUE(q.query(r, c)) << q.name << " " << r << "," << c;
        for (auto [r, c] : q.no) EXPECT_FALSE(q.query(r, c)) << q.name << " " << r << "," << c;
    }
    // 2,0 is the floored cell below the feeding hole at 3,0. Filling it turns the yes from the
    // table into a no.
    board.PutPiece(2, 0, "B");
    EXPECT_FALSE(g.checkDiaoluoD(3, 0));  // the cell below holds a piece
}

TEST(BoardCells, AFeedingHoleKeyWithAFloorIsNoFeedingHole) {
    // This row gives the key D an entry in its floor column, and that decides: the cell counts as
    // floored, and being named D no longer matters.
    BoardHarness board({.level = BoardHarness::LevelJson({.floor = "D\nX"}), .rows = {{"DataGameFloor", "D|feeding hole|none|N|N|N"}}});
    EXPECT_FALSE(board.grid().CheckFloorNull(1, 0));
    EXPECT_FALSE(board.grid().checkD(1, 0));
    EXPECT_FALSE(board.grid().checkDiaoluoD(1, 0));
}

TEST(BoardCells, TheRunBelowACellListsItsFlooredEmptyCellsLowestFirst) {
    BoardHarness board(QueryBoard());
    board.PutPiece(0, 2, "C");
    std::vector<std::string> list = {"earlier"};
    // The walk goes down from the given cell and puts each one at the front. 2,2 goes in first,
    // then 1,2 before it, and what was in the list stays behind them. The last argument becomes
    // the third number of each entry.
    board.grid().addDownList(2, 2, list, 1);  // rows 2 and 1 floored and empty, row 0 holds a piece
    EXPECT_EQ(list, (std::vector<std::string>{"1,2,1", "2,2,1", "earlier"}));
    std::vector<std::string> top;
    // The walk ends at the first cell that is not floored, even though 2,2 further down would be
    // free.
    board.grid().addDownList(4, 2, top, 0);  // row 3 is a hole
    EXPECT_EQ(top, (std::vector<std::string>{"4,2,0"}));
    // The start cell is held to the same rule: one with a piece, one that is a hole and three off
    // the board add nothing.
    for (auto [r, c] : {std::pair{0, 2}, {3, 2}, {-1, 2}, {5, 2}, {2, 4}}) {
        std::vector<std::string> none;
        board.grid().addDownList(r, c, none, 0);
        EXPECT_TRUE(none.empty()) << r << "," << c;
    }
}

TEST(BoardCells, ACollectableIsBuriedUnderAHoleToo) {
    // The collectable stretches over two cells. Its anchor, part 0, is on the hole, and part 1 is
    // on a floored cell.
    BoardHarness board(BoardHarness::LevelJson({.floor = "N X X", .collectables = "CR#0 CR#1 N"}));
    const GridvelmoraGeneration& g = board.grid();
    // Must hold before the object is read below.
    ASSERT_TRUE(g.collectArray.at(0, 0));
    EXPECT_EQ(g.collectArray.at(0, 0)->ice.Key, "CR");
    EXPECT_EQ(g.collectArray.at(0, 0)->transform().position(), game::DatavelmoraManager::GetPositionByRowCol(0, 0));
    EXPECT_FALSE(g.floorObjArray.at(0, 0));
    EXPECT_FALSE(g.collectArray.at(0, 1));  // not its anchor
    // One object for the two cells: only the anchor makes one.
    EXPECT_EQ(g.collectParent->ChildCount(), 1);
}

// Rows top first. Sending ends 1 and 2 on row 2 above a row of holes; receiving ends on row 0: two
// of number 1, one of 3 (which has no sending end); "A#2" lies on a floor that receives nothing.
BoardHarness::Setup PortalBoard(const char* cover = "") {
    // In the portal layer, "B#1" is the sending end and "A#1" a receiving end of number 1. The
    // cover is a parameter so that one test can cover a cell above a sending end.
    return {.level = BoardHarness::LevelJson({.floor = "X X X X\nX X X X\nN N N N\nW W X W",
                                              .cover = cover,
                                              .portals = "N N N N\nB#1 N B#2 N\nN N N N\nA#1 A#1 A#2 A#3",
                                              .pieces = BoardHarness::Uniform(4, 4, "_")})};
}

TEST(BoardCells, PortalsSendToTheFirstFreeReceivingEndOfTheirNumber) {
    BoardHarness board(PortalBoard());
    const GridvelmoraGeneration& g = board.grid();
    EXPECT_EQ(g.chuansongParent->ChildCount(), 5);  // 2 sending and 3 receiving markers
    // The receiving ends of a number are kept from left to right, and this order decides which is
    // tried first. The end of number 2 has no entry, as its floor does not receive.
    EXPECT_EQ(g.portal_Dic_A.at(1), (std::vector<engine::Vec2>{{0, 0}, {0, 1}}));
    EXPECT_EQ(g.portal_Dic_A.count(2), 0u);
    EXPECT_FALSE(g.portal_Data_A.at(0, 2));
    EXPECT_EQ(g.portal_Data_B.at(2, 0), 1);
    EXPECT_EQ(g.portal_Data_B.at(2, 2), 2);

    // The argument is the number less one: 0 asks for number 1, and 1 further down for number 2.
    EXPECT_EQ(g.Get_PortalPosA(0), (engine::Vec2{0, 0}));
    // Asked from the cell below a sending end: 1,0 is a yes because of the end at 2,0 above it.
    // The top row has nothing above it.
    EXPECT_TRUE(g.PD_portal_B(1, 0));
    EXPECT_FALSE(g.PD_portal_B(1, 2));  // number 2 has no receiving end
    EXPECT_FALSE(g.PD_portal_B(3, 0));  // the top row
    EXPECT_FALSE(g.PD_portal_B(1, 5));
    // A receiving end with a piece on it is not free, so the search moves on to 0,1. Once that is
    // taken as well, the answer is -1, -1.
    board.PutPiece(0, 0, "A");
    EXPECT_FALSE(g.PD_portal_A(0, 0));
    EXPECT_EQ(g.Get_PortalPosA(0), (engine::Vec2{0, 1}));
    board.PutPiece(0, 1, "B");
    EXPECT_EQ(g.Get_PortalPosA(0), (engine::Vec2{-1, -1}));
    EXPECT_FALSE(g.PD_portal_B(1, 0));
    engine::Vec2 out{9, 9};
    // This query takes the cell of the sending end itself. When it fails, the output is left as it
    // was, so callers must look at the result first.
    EXPECT_FALSE(g.PD_IsPortal(2, 0, out));
    EXPECT_EQ(out, (engine::Vec2{9, 9}));
    EXPECT_EQ(g.Get_PortalPosA(1), (engine::Vec2{-1, -1}));
    EXPECT_FALSE(g.PD_portal_A(-1, 0));
}

TEST(BoardCells, ASendingEndThatSendsPlaysThePortalEffectPair) {
    BoardHarness board(PortalBoard());
    const GridvelmoraGeneration& g = board.grid();
    const game::FxGeneration& fx = *game::FxGeneration::instance;
    engine::Vec2 out{};
    // A sending end without a receiving end gives no effect either, so asking costs nothing here.
    // A yes, however, starts the effects: this is more than a query.
    EXPECT_FALSE(g.PD_IsPortal(2, 2, out));
    EXPECT_TRUE(fx.checkFxingisNull());
    ASSERT_TRUE(g.PD_IsPortal(2, 0, out));
    EXPECT_EQ(out, (engine::Vec2{0, 0}));
    ASSERT_EQ(board.Effects().size(), 1u);
    const engine::Vec3 sending = game::DatavelmoraManager::GetPositionByRowCol(2, 0);
    EXPECT_EQ(board.Effects()[0].at, sending);
    // The second effect starts later, at the receiving end, so there is one at first and two after
    // 0.35 s.
    board.RunFor(0.35f);
    ASSERT_EQ(board.Effects().size(), 2u);
    EXPECT_EQ(board.Effects()[1].at, game::DatavelmoraManager::GetPositionByRowCol(0, 0));
    // A running portal effect keeps the board from counting as still, so waiting for stillness
    // also waits for both effects to end.
    EXPECT_FALSE(board.Still());
    EXPECT_TRUE(board.RunUntilStill());
    EXPECT_TRUE(board.Effects().empty());
}

TEST(BoardCells, AReceivingEndWaitsForAPieceAboveItsSendingEndsThatCameOutThere) {
    BoardHarness board(PortalBoard("B N N N\nN N N N\nN N N N\nN N N N"));
    const GridvelmoraGeneration& g = board.grid();
    EXPECT_FALSE(g.PD_portal_B_UpObjCanDrop(0, 1));
    // portalEnds lists receiving ends as row and column. This piece names 0,1 only, so that end
    // has to wait while 0,0 does not, though both have the same number.
    board.PutPiece(2, 0, "A").data.portalEnds = {{0, 1}};  // on the sending end itself
    EXPECT_TRUE(g.PD_portal_B_UpObjCanDrop(0, 1));
    EXPECT_FALSE(g.PD_portal_B_UpObjCanDrop(0, 0));
    // This piece is in the column above the sending end and names 0,0, so it would count if its
    // cell had no cover.
    board.PutPiece(3, 0, "B").data.portalEnds = {{0, 0}};  // covered: not counted
    EXPECT_FALSE(g.PD_portal_B_UpObjCanDrop(0, 0));
    board.PutPiece(3, 3, "C").data.portalEnds = {{0, 3}};  // number 3 has no sending end
    EXPECT_FALSE(g.PD_portal_B_UpObjCanDrop(0, 3));
    EXPECT_FALSE(g.PD_portal_B_UpObjCanDrop(0, 2));  // no receiving end
    EXPECT_FALSE(g.PD_portal_B_UpObjCanDrop(-1, 0));
}

// Compares a level type with the wave against one without, on the same floor.
TEST(BoardCells, OnlyWaveLevelsShowTheWaveAtTheBottomRow) {
    for (int type : {4, 9}) {
        BoardHarness board(BoardHarness::LevelJson({.floor = "X X\nX X\nX X", .type = type}));
        engine::GameObject* wave = board.grid().floorParent->FindChild("h_Wave(Clone)");
        EXPECT_EQ(wave != nullptr, type == 4) << type;
        // Nothing is left to check when there is no wave, and the pointer must not be read.
        if (!wave) continue;
        const engine::Vec3 p = wave->transform().localPosition();
        EXPECT_EQ(p.x, 0);
        // The height comes from the bottom row, while x stays at 0 whatever the number of columns.
        EXPECT_EQ(p.y, game::DatavelmoraManager::GetPositionByRowCol(0, 0).y);
        EXPECT_NEAR(p.z, -0.1f, 1e-6f);
    }
}

} // namespace

// The levels that ship: each one loads and builds, with the facts its design promises, and one seed
// builds the same board twice.
#include <gtest/gtest.h>

#include "play/board/GridvelmoraGeneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/Fx_ChuangLian.h"
#include "play/pieces/CollectObj.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

int Count(const std::string& picture, const std::string& part) {
    int n = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = picture.find(part); at != std::string::npos; at = picture.find(part, at + 1)) ++n;
    return n;
}

std::string Targets(const game::levelmanagersCandy& level) {
    std::string out;
    // A level with nothing in NewTarget gives an empty string, as levels 15 and 23 do in the table
    // below.
    for (const auto& t : level.NewTarget) out += (out.empty() ? "" : " ") + t.key + ":" + std::to_string(t.value);
    return out;
}

// The numbers are those of the level as built; they are read before the board runs, since the
// first drops could change the picture.
TEST(ShippedLevels, EachLevelLoadsAndBuildsAsDesigned) {
    struct Level {
        int n, width, type, moves;
        std::string targets;
        int holes, covers, portalEnds;
    } levels[] = {
        {1, 9, 9, 20, "A:15 C:15", 0, 0, 0},
        {2, 8, 9, 20, "B:20 D:20", 0, 0, 0},
        {3, 9, 9, 22, "A:20 B:20 E:10", 4, 0, 0},
        {4, 9, 9, 20, "C:25 D:25", 0, 0, 0},
        {5, 9, 9, 23, "A:20 D:20", 0, 9, 0},
        {6, 9, 9, 24, "NHTOP:12 C:15", 0, 12, 0},
        {7, 9, 9, 25, "A:25 C:25 E:20", 12, 0, 0},
        {8, 9, 9, 25, "B:25 D:25", 5, 0, 0},
        {9, 9, 9, 30, "A:25 D:25", 5, 0, 10},
        {10, 9, 9, 24, "C:30 E:30", 0, 5, 0},
        {11, 9, 10, 99, "A:30 E:30", 0, 0, 0},
        {12, 9, 9, 28, "NHTOP:8 D:30 E:30", 4, 18, 0},
        {13, 9, 10, 99, "NHTOP:9 A:30", 5, 9, 10},
        {14, 9, 9, 40, "A:30 D:30", 0, 0, 0},
        {15, 9, 2, 28, "", 0, 0, 0},
        {16, 9, 9, 25, "NDD1:30 B:20", 0, 0, 0},
        {17, 9, 9, 25, "NDD1:40 D:20", 0, 0, 0},
        {18, 9, 9, 28, "E:25 D:25", 0, 12, 0},
        {19, 9, 9, 35, "NPANZI:20 NBQL:20", 0, 0, 0},
        {20, 9, 9, 30, "NTM:2 NCX:2 NDC1:12", 0, 0, 0},
        {23, 9, 6, 25, "", 0, 0, 0},
        {35, 9, 9, 33, "A:25 E:25", 0, 3, 0},
        {36, 9, 9, 25, "NXN:2 NHTOP:10", 0, 10, 0},
        {37, 9, 9, 25, "A:30 C:30", 0, 0, 0},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.n));
        BoardHarness board(BoardHarness::Shipped(l.n));
        // Ends the test at the first level that does not load, as the checks below would mean
        // nothing on a failed board.
        ASSERT_EQ(board.LoadErrorText(), "");
        const game::levelmanagersCandy& level = board.level();
        EXPECT_EQ(level.GribVisibleSize.width, l.width);
        EXPECT_EQ(level.GribVisibleSize.height, 9);
        // levelsType is static and so shared by all boards. It is read while the loop's own board
        // is the last one loaded.
        EXPECT_EQ(int(game::levelmanagersCandy::levelsType), l.type);
        EXPECT_EQ(level.moveStep, l.moves);
        EXPECT_EQ(Targets(level), l.targets);
        const std::string picture = board.Picture();
        EXPECT_EQ(Count(picture, "."), l.holes) << picture;
        EXPECT_EQ(Count(picture, "["), l.covers) << picture;
        // Both ends of a portal count: the 10 of level 9 are the five portals that the next test
        // goes through.
        EXPECT_EQ(board.grid().chuansongParent->ChildCount(), l.portalEnds);
        EXPECT_GT(board.grid().edgeParent->ChildCount(), 0);
        EXPECT_TRUE(board.RunUntilStill());  // after the level's first drop pass
    }
}

// Each level has a block of its own, so its board is gone before the next is built. Several checks
// read static members, which would otherwise answer for whichever level was loaded last.
TEST(ShippedLevels, TheirSpecialFeaturesAreInPlace) {
    {
        BoardHarness board(BoardHarness::Shipped(2));
        ASSERT_TRUE(board.level().dropdatastate);  // the top rows fill from the scripted drops
        // One list for each of the level's 8 columns, with one key for each of its 9 rows.
        EXPECT_EQ(board.level().dropData.size(), 8u);
        EXPECT_EQ(board.level().dropData[0].size(), 9u);
        EXPECT_EQ(game::levelmanagersCandy::GetfloorKey_0(8, 0), "K");
    }
    {
        BoardHarness board(BoardHarness::Shipped(4));
        EXPECT_EQ(game::levelmanagersCandy::GetObjKey_2(4, 2), "1");
        EXPECT_EQ(game::levelmanagersCandy::GetObjKey_2(4, 6), "2");
        EXPECT_EQ(game::levelmanagersCandy::GetObjKey_2(2, 4), "3");
        EXPECT_EQ(game::levelmanagersCandy::GetObjKey_0(6, 4), "G");
    }
    {
        BoardHarness board(BoardHarness::Shipped(8));
        EXPECT_TRUE(board.level().IsDownFloorHasD);
        // Row 5 lies below row 6. Each column is checked before and after its own lower cell is
        // emptied, so from column 3 on the first check also shows that an emptied neighbour does
        // not open it.
        for (int col = 2; col <= 6; ++col) {
            EXPECT_FALSE(board.grid().checkDiaoluoD(6, col)) << col;  // the cell below is filled
            board.Empty(5, col);
            EXPECT_TRUE(board.grid().checkDiaoluoD(6, col)) << col;
        }
    }
    {
        BoardHarness board(BoardHarness::Shipped(9));
        EXPECT_TRUE(game::levelmanagersCandy::_portal);
        EXPECT_FALSE(board.grid().PD_portal_B(4, 2));  // its receiving end is filled
        // Portal n - 1 has this end on row 3, column n + 1: portal 0 at 3,2 and portal 4 at 3,6.
        for (int n = 1; n <= 5; ++n) {
            board.Empty(3, n + 1);
            EXPECT_EQ(board.grid().Get_PortalPosA(n - 1), (engine::Vec2{3, float(n + 1)}));
        }
        // The first pass of the loop emptied 3,2, the cell that made the same call answer false
        // above.
        EXPECT_TRUE(board.grid().PD_portal_B(4, 2));
    }
    {
        BoardHarness board(BoardHarness::Shipped(10));
        EXPECT_EQ(board.level().GetColumnRule(3)->at("key"), "SKILLHV");
        EXPECT_EQ(board.level().GetColumnRule(4)->at("val"), "5");
        EXPECT_EQ(board.level().GetColumnRule(0)->at("key"), "N");
        // The level is 9 wide, so its last column is 8; a column past the edge still gets a rule,
        // and its key is "N", as for column 0.
        EXPECT_EQ(board.level().GetColumnRule(9)->at("key"), "N");
    }
    // The temporary board lives until the end of the whole statement, so the reference from
    // level() is still valid when bosstime is read.
    EXPECT_EQ(BoardHarness(BoardHarness::Shipped(11)).level().bosstime, 90);
    EXPECT_EQ(BoardHarness(BoardHarness::Shipped(13)).level().bosstime, 120);
    {
        // Every pair of specials (row, column, wrapped, plane, colour bomb) stands side by side somewhere.
        BoardHarness board(BoardHarness::Shipped(14));
        const std::string picture = board.Picture();
        EXPECT_EQ(Count(picture, "*"), 30) << picture;
        EXPECT_EQ(Count(picture, "G*C G*C"), 1) << picture;
    }
    {
        // A curtain of three from its head on row 6 of column 4, and two colour bombs on row 1.
        BoardHarness board(BoardHarness::Shipped(35));
        const std::string picture = board.Picture();
        // The closing bracket is part of the search, so the head "[CL1]" is not counted among the
        // "[CL]" as well. One head and two more make up the length of 3 checked below.
        EXPECT_EQ(Count(picture, "[CL1]"), 1) << picture;
        EXPECT_EQ(Count(picture, "[CL]"), 2) << picture;
        EXPECT_EQ(board.covers().TopObjAt(6, 4)->chuangLian->length, 3);
        EXPECT_EQ(Count(picture, "G*C"), 2) << picture;
        EXPECT_EQ(board.PieceAt(1, 2)->data.key, "G");
        EXPECT_EQ(board.PieceAt(1, 6)->data.key, "G");
    }
}

TEST(ShippedLevels, TheTileAndLockLevelsHoldWhatTheyPromise) {
    {
        // Ice over seven buried treasures, the single target counting them.
        BoardHarness board(BoardHarness::Shipped(15));
        // This level's goal is not in NewTarget, which is empty for it, but in ObjTarget_Queue,
        // and it must equal the number of treasures laid under the ice.
        EXPECT_EQ(board.level().ObjTarget_Queue->value, 7);
        EXPECT_EQ(board.grid().collectParent->ChildCount(), 7);
        const std::string under = board.UnderPicture();
        EXPECT_EQ(Count(under, "ICE1"), 27);
        EXPECT_EQ(Count(under, "ICE2"), 18);
        EXPECT_TRUE(game::levelmanagersCandy::_iceDown);
        EXPECT_FALSE(game::levelmanagersCandy::_affect);
    }
    {
        BoardHarness board(BoardHarness::Shipped(16));
        const auto rows = BoardHarness::Words(board.UnderPicture());
        // The four corners are the same cells whether the text starts with the top or the bottom
        // row. With the count of 4 below, they are also the only NDD1 on the board.
        for (const auto& [row, col] : {std::pair{0, 0}, {0, 8}, {8, 0}, {8, 8}}) EXPECT_EQ(rows[size_t(row)][size_t(col)], "NDD1");
        EXPECT_EQ(Count(board.UnderPicture(), "NDD1"), 4);
        EXPECT_TRUE(game::levelmanagersCandy::_affect);
    }
    {
        BoardHarness board(BoardHarness::Shipped(17));
        for (int col : {1, 4, 7}) EXPECT_EQ(board.PieceAt(4, col)->data.key, "MFG1");
        // The level asks for 40 NDD1 but starts with none, so _affect cannot be taken from the
        // tiles on the board alone.
        EXPECT_EQ(Count(board.UnderPicture(), "NDD1"), 0);
        EXPECT_TRUE(game::levelmanagersCandy::_affect);  // the pots lay jam
    }
    {
        BoardHarness board(BoardHarness::Shipped(18));
        EXPECT_EQ(board.LockCount(7, 1), 12);
        EXPECT_EQ(board.LockCount(7, 5), 8);
        EXPECT_TRUE(board.level().isSuo);
        EXPECT_EQ(board.PieceAt(6, 1)->data.key, "G");
        EXPECT_EQ(board.PieceAt(6, 3)->data.key, "G");
    }
}

// Played move after move, no treasure of level 15 is ever left buried with no ice over it.
TEST(ShippedLevels, LevelFifteenLeavesNoTreasureBuriedWithoutIce) {
    BoardHarness board(BoardHarness::Shipped(15));
    // The first drops must be over before a move is looked for; otherwise it would be chosen on a
    // board still changing.
    ASSERT_TRUE(board.Settle(30));
    // 25 moves stay within the level's 28, so the loop does not run out of moves; a win ends it
    // sooner.
    for (int move = 0; move < 25 && !board.IsWon(); ++move) {
        // Finding no move fails the test rather than ending the loop, since the remaining moves
        // would then go unchecked without notice.
        const std::optional<BoardHarness::Move> m = board.FindMove();
        ASSERT_TRUE(m) << "no move after " << move;
        ASSERT_TRUE(board.Swap(*m));
        ASSERT_TRUE(board.RunUntilStill(60));
        // Checked after every move and not just at the end, because a treasure left bare for a
        // while could be gone again later.
        const auto& buried = board.grid().collectArray;
        for (int row = 0; row < buried.rows(); ++row)
            for (int col = 0; col < buried.cols(); ++col)
                if (const game::CollectObj* c = buried.at(row, col).TryGet())
                    EXPECT_FALSE(c->PD_IsClear()) << "after move " << move + 1 << ": " << c->ice.Key << " at " << row << "," << col
                                                  << "\n" << board.UnderPicture();
    }
    // Without this the test could pass with no treasure ever uncovered, having shown nothing.
    EXPECT_LT(board.level().ObjTarget_Queue->value, 7);  // some came up on the way
}

TEST(ShippedLevels, OneSeedBuildsTheSameBoardTwice) {
    for (int n : {1, 5, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) {
        std::string picture;
        uint64_t hash = 0;
        {
            // The first board is destroyed before the second is built, as the two would share
            // static state. Only copies of its picture and hash outlive the block.
            BoardHarness first(BoardHarness::Shipped(n, 7));
            picture = first.Picture();
            hash = first.Hash();
        }
        // Same level and same seed 7: anything random that did not come from the seed, or was left
        // over from the first board, would show as a difference.
        BoardHarness second(BoardHarness::Shipped(n, 7));
        EXPECT_EQ(second.Picture(), picture) << n;
        EXPECT_EQ(second.Hash(), hash) << n;
    }
    const uint64_t five = BoardHarness(BoardHarness::Shipped(5)).Hash();
    // Two different levels must differ in hash. If Hash gave the same value for every board, the
    // comparisons above would pass without proving anything.
    EXPECT_NE(BoardHarness(BoardHarness::Shipped(6)).Hash(), five);
}

} // namespace

// The drop scheduler: one routine runs the fall-and-refill passes, requests re-arm it, a plane in
// flight ends a pass at once; the refill's new pieces start above their column and fall in.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"
#include "platform/core/Clock.h"

namespace {

using game::DatavelmoraManager;
using game::DropManager;
using testsupport::BoardHarness;

DropManager& Drops() { return *DropManager::instance; }

// A full board, settled after the level's first passes.
struct Settled {
    BoardHarness board{BoardHarness::KeysLevel("A B C\nD E A\nB C D")};
    Settled() { EXPECT_TRUE(board.RunUntilStill()); }
    int Passes() const { return board.manager().guideWarnCalls; }
};

TEST(DropScheduler, RequestsShareOneRoutineAndReArmIt) {
    {
        SCOPED_TRACE("two requests in one frame");
        Settled s;
        const int before = s.Passes();
        Drops().StartDetectDrop(false);
        const engine::RoutineHandle routine = Drops().dropCor;
        EXPECT_TRUE(routine.Running());
        Drops().StartDetectDrop(false);
        EXPECT_EQ(Drops().dropCor, routine);
        ASSERT_TRUE(s.board.RunUntilStill());
        // The routine runs its first pass inside the first request; the second arms two more.
        EXPECT_EQ(s.Passes() - before, 3);
    }
    {
        SCOPED_TRACE("a request while the pass waits for a chain block");
        Settled s;
        const int before = s.Passes();
        s.board.ui().nttime = engine::Clock::GameMs();
        Drops().StartDetectDrop(false);
        const engine::RoutineHandle routine = Drops().dropCor;
        s.board.RunFor(0.3f);
        EXPECT_EQ(s.Passes(), before);  // still waiting: 500 ms after the block went
        Drops().StartDetectDrop(false);
        EXPECT_EQ(Drops().dropCor, routine);
        EXPECT_EQ(Drops().dropCount, 2);
        ASSERT_TRUE(s.board.RunUntilStill());
        EXPECT_EQ(s.Passes() - before, 2);
    }
    {
        SCOPED_TRACE("a request between two passes");
        Settled s;
        const int before = s.Passes();
        Drops().StartDetectDrop(false);
        ASSERT_TRUE(s.board.game().RunUntil([&] { return s.Passes() == before + 1; }, 1));
        // The first pass hands over to the second, which has begun (and taken the last wanted pass):
        // the request arms two more.
        EXPECT_EQ(Drops().dropCount, 0);
        Drops().StartDetectDrop(false);
        ASSERT_TRUE(s.board.RunUntilStill());
        EXPECT_EQ(s.Passes() - before, 4);
    }
}

TEST(DropScheduler, APlaneInFlightEndsThePassAtOnceAndTheNextRequestStartsOne) {
    BoardHarness board(BoardHarness::KeysLevel("A\n_\nB"));
    game::SkillManager::insance->skillXFlying = true;
    board.RunFor(1);  // the level's first request came and went
    EXPECT_FALSE(Drops().Running());
    EXPECT_TRUE(Drops().dropCor == nullptr);
    EXPECT_EQ(board.Picture(), "A\n_\nB");
    EXPECT_EQ(board.manager().guideWarnCalls, 0);
    EXPECT_EQ(board.manager().startWaitCalls, 0);

    game::SkillManager::insance->skillXFlying = false;
    Drops().StartDetectDrop(false);
    EXPECT_TRUE(Drops().Running());
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_NE(board.PieceAt(2, 0), nullptr);
    EXPECT_EQ(board.Picture().substr(2), "A\nB");

    // A plane takes off between two passes: the second ends inside its own start.
    const int before = board.manager().guideWarnCalls;
    Drops().StartDetectDrop(false);
    board.game().RunFrames(1);
    game::SkillManager::insance->skillXFlying = true;
    board.RunFor(0.5f);
    EXPECT_EQ(board.manager().guideWarnCalls, before + 1);
    EXPECT_TRUE(Drops().dropCor == nullptr);
    game::SkillManager::insance->skillXFlying = false;
    Drops().StartDetectDrop(false);
    EXPECT_TRUE(Drops().Running());
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.manager().guideWarnCalls, before + 3);
}

TEST(DropScheduler, NewPiecesOfAColumnStartStacked2GridGapsApartAboveTheTopRow) {
    BoardHarness board(BoardHarness::KeysLevel("A _\nB _\nC _"));
    ASSERT_TRUE(board.game().RunUntil([&] { return board.PieceAt(2, 1) != nullptr; }, 1));
    const float gap = DatavelmoraManager::gridGap;
    const engine::Vec3 top = DatavelmoraManager::GetPositionByRowCol(2, 1);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const engine::Vec3 start = board.PieceAt(row, 1)->transform().localPosition();
        EXPECT_FLOAT_EQ(start.x, top.x);
        EXPECT_NEAR(start.y, top.y + 2 * gap * float(row + 1), 1e-4);
        EXPECT_EQ(board.PieceAt(row, 1)->data.objState(), game::ObjState::Drop);
    }
    ASSERT_TRUE(board.RunUntilStill());
    for (int row = 0; row < 3; ++row) EXPECT_EQ(board.PieceAt(row, 1)->GetImgPostion(), DatavelmoraManager::GetPositionByRowCol(row, 1));
}

TEST(DropScheduler, AFeedingHoleFillsTheCellsBelowItFromAboveTheTopRow) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X\nD\nX\nX", .pieces = "A\n@\n_\n_"}));
    ASSERT_TRUE(board.game().RunUntil([&] { return board.PieceAt(0, 0) != nullptr; }, 1));
    const game::ObjGevelmoraneration& grid = board.pieces();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(grid.cobjArry.at(row, 0).has_value());
        EXPECT_TRUE(grid.cobjArry.at(row, 0)->D);
        EXPECT_GT(board.PieceAt(row, 0)->transform().localPosition().y, DatavelmoraManager::gridTotalHeight);
    }
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.PieceAt(3, 0)->data.key, "A");  // the piece above the hole stays
    EXPECT_NE(board.PieceAt(1, 0), nullptr);
}

TEST(DropScheduler, RefillsTakeAColumnsScriptedKeysFromTheBottomRowUpAndPassThroughHoles) {
    BoardHarness board({.level = BoardHarness::LevelJson({.floor = "E X\nE X\nX X\nX X", .pieces = "@ A\n@ B\n_ C\n_ D"}),
                        .drops = BoardHarness::Drops("A N\nB N\nC N\nD N")});
    ASSERT_TRUE(board.RunUntilStill());
    // Column 0's first floored cell is under its two pass-through holes.
    EXPECT_EQ(board.Picture(), ". A\n. B\nC C\nD D");
}

TEST(DropScheduler, EveryShippedLevelSettlesAfterItsFirstPassAndLevel2FillsFromItsDropFile) {
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        BoardHarness board(BoardHarness::Shipped(n));
        ASSERT_EQ(board.LoadErrorText(), "");
        if (n == 2) {
            // The two top rows start empty; the refill gives the cell above the board's rest the drop
            // grid's bottom row, the top cell the row above it.
            ASSERT_TRUE(board.game().RunUntil([&] { return board.PieceAt(8, 0) != nullptr; }, 1));
            const std::string bottom[] = {"D", "A", "C", "E", "B", "D", "A", "C"};
            const std::string above[] = {"E", "B", "D", "A", "C", "E", "B", "D"};
            for (int col = 0; col < 8; ++col) {
                EXPECT_EQ(board.PieceAt(7, col)->data.key, bottom[col]) << col;
                EXPECT_EQ(board.PieceAt(8, col)->data.key, above[col]) << col;
            }
        }
        ASSERT_TRUE(board.RunUntilStill(20));
        const game::levelmanagersCandy& level = board.level();
        for (int r = 0; r < level.GribVisibleSize.height; ++r)
            for (int c = 0; c < level.GribVisibleSize.width; ++c)
                if (!board.grid().CheckFloorNull(r, c)) {
                    EXPECT_NE(board.PieceAt(r, c), nullptr) << r << "," << c;
                }
    }
}

} // namespace

// Cell positions and the counters of the level in play.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "play/board/FloorObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "support/BoardHarness.h"
#include "support/TestEnvironment.h"

namespace {

using game::DatavelmoraManager;
using testsupport::BoardHarness;

// Board coordinates here stay below 5 in size, where neighbouring floats lie about 5e-7 apart, so
// this leaves room for rounding while staying far below the 0.76 between two cells.
constexpr float kTolerance = 1e-5f;

// Columns spread evenly about x = 0: the x is (col - (width - 1) / 2) * 0.76, so column 0 of 9
// gives -4 * 0.76 = -3.04 and column 0 of 8 gives -3.5 * 0.76 = -2.66. Rows go up by 0.76 from a
// row 0 whose height depends on the row count: -3.66 with 9 rows, -3.92 with 10. A tenth row thus
// also lifts the top row, from 2.42 to 2.92.
TEST(BoardGeometry, CellsAreCentredByColumnAndHungFromTheBoardHeightByRow) {
    struct Case {
        int width, height, row, col;
        float x, y;
    } cases[] = {
        {9, 9, 0, 0, -3.04f, -3.66f},  {9, 9, 8, 8, 3.04f, 2.42f},  {9, 9, 4, 4, 0, -0.62f},
        {8, 10, 0, 0, -2.66f, -3.92f}, {8, 10, 0, 3, -0.38f, -3.92f}, {8, 10, 0, 7, 2.66f, -3.92f},
        // Off the board the same lattice goes on.
        {9, 9, -1, 9, 3.80f, -4.42f},  {8, 10, 10, -1, -3.42f, 3.68f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " cell " + std::to_string(c.row) +
                     "," + std::to_string(c.col));
        // The position lookup is static and takes no board size, so a level of the case's size has
        // to be loaded before it is asked.
        BoardHarness board(BoardHarness::LevelJson({.floor = BoardHarness::Uniform(c.height, c.width)}));
        const engine::Vec3 p = DatavelmoraManager::GetPositionByRowCol(c.row, c.col);
        EXPECT_NEAR(p.x, c.x, kTolerance);
        EXPECT_NEAR(p.y, c.y, kTolerance);
        EXPECT_EQ(p.z, 0);
    }
}

TEST(BoardGeometry, TheFloorStandsAtTheCellPositionsInTheWorld) {
    BoardHarness board(BoardHarness::LevelJson({.floor = BoardHarness::Uniform(3, 4)}));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // This is the world position, so an offset on a parent of the floor tiles would show
            // up here too.
            const engine::Vec3 world = board.grid().floorObjArray.at(row, col)->transform().position();
            const engine::Vec3 cell = DatavelmoraManager::GetPositionByRowCol(row, col);
            EXPECT_NEAR(world.x, cell.x, kTolerance);
            EXPECT_NEAR(world.y, cell.y, kTolerance);
        }
    // Even width: the centres are odd multiples of 0.38.
    EXPECT_NEAR(DatavelmoraManager::GetPositionByRowCol(0, 1).x, -0.38f, kTolerance);
    EXPECT_NEAR(DatavelmoraManager::GetPositionByRowCol(0, 2).x, 0.38f, kTolerance);
}

// The top row is height - 1, as row 0 is the lowest. With 9 rows it lies at -3.66 + 8 * 0.76 =
// 2.42.
TEST(BoardGeometry, TheLoadSetsTheTopRowHeightAndKeepsTheCellGap) {
    testsupport::ResetEngineServices();
    EXPECT_EQ(DatavelmoraManager::gridGap, 0.76f);  // before any level
    EXPECT_EQ(DatavelmoraManager::gridTotalHeight, 0.0f);
    // The second, lower board shows that a load replaces the height left by the one before.
    for (int height : {9, 4}) {
        BoardHarness board(BoardHarness::LevelJson({.floor = BoardHarness::Uniform(height, 5)}));
        EXPECT_NEAR(DatavelmoraManager::gridGap, 0.76f, kTolerance);
        EXPECT_NEAR(DatavelmoraManager::gridTotalHeight, DatavelmoraManager::GetPositionByRowCol(height - 1, 0).y, kTolerance);
        if (height == 9) {
            EXPECT_NEAR(DatavelmoraManager::gridTotalHeight, 2.42f, kTolerance);
        }
    }
}

// The setter clamps at zero: -3 is stored as 0, while 0 and 7 are kept as given.
TEST(BoardGeometry, MovesLeftNeverGoBelowZero) {
    for (auto [set, stored] : {std::pair{-3, 0}, {0, 0}, {7, 7}}) {
        DatavelmoraManager::moveStep(set);
        EXPECT_EQ(DatavelmoraManager::moveStep(), stored) << set;
    }
}

TEST(BoardGeometry, ALevelStartResetsTheLevelsCountersButNotTheChosenBoosters) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X", .moves = 17}));
    EXPECT_EQ(DatavelmoraManager::moveStep(), 17);
    DatavelmoraManager::score = 500;
    DatavelmoraManager::star = 2;
    DatavelmoraManager::alreadyMoveStep = 6;
    // Moves the counter away from 17, so that the 17 read after the reset must come from the
    // level's own setting.
    DatavelmoraManager::moveStep(3);
    DatavelmoraManager::adPlay = true;
    DatavelmoraManager::playUsePvelmoraropsList = {game::PlayPropsSkvelmoraillType::PlayPropsSkill_1};
    DatavelmoraManager::GameDataInit();
    EXPECT_EQ(DatavelmoraManager::moveStep(), 17);
    EXPECT_EQ(DatavelmoraManager::score, 0);
    EXPECT_EQ(DatavelmoraManager::star, 0);
    EXPECT_EQ(DatavelmoraManager::alreadyMoveStep, 0);
    // The ad flag outlives the reset as the booster list does.
    EXPECT_TRUE(DatavelmoraManager::adPlay);
    EXPECT_EQ(DatavelmoraManager::playUsePvelmoraropsList.size(), 1u);
    EXPECT_EQ(DatavelmoraManager::gameTime, 0.0f);
}

TEST(BoardGeometry, CellsMapToTheScreenAndTheEnginesPointer) {
    BoardHarness board(BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9)}));
    const engine::Camera& camera = *engine::Camera::main();
    for (auto [row, col] : {std::pair{0, 0}, {4, 4}, {8, 2}}) {
        const engine::Vec2 screen = board.CellToScreen(row, col);
        EXPECT_GE(screen.x, 0);
        EXPECT_LT(screen.x, 540);
        // Going to the screen and back adds rounding from both conversions, hence the wider bound
        // of 1e-3 below.
        const engine::Vec3 back = camera.ScreenToWorldPoint({screen.x, screen.y, 10});
        const engine::Vec3 cell = DatavelmoraManager::GetPositionByRowCol(row, col);
        EXPECT_NEAR(back.x, cell.x, 1e-3f);
        EXPECT_NEAR(back.y, cell.y, 1e-3f);
    }
    // Row 0 lies lower on the screen than row 8 (screen y grows downwards).
    EXPECT_GT(board.CellToScreen(0, 0).y, board.CellToScreen(8, 0).y);
    // Press, drag and release are each given one frame before the pointer is read, so the checks
    // see what the engine holds after a frame.
    board.Press(2, 3);
    board.game().RunFrames(1);
    EXPECT_TRUE(engine::Input::PointerHeld());
    EXPECT_EQ(engine::Input::PointerPosition(), board.CellToScreen(2, 3));
    board.Drag(2, 4);
    board.game().RunFrames(1);
    EXPECT_EQ(engine::Input::PointerPosition(), board.CellToScreen(2, 4));
    board.Release(2, 4);
    board.game().RunFrames(1);
    EXPECT_FALSE(engine::Input::PointerHeld());
}

} // namespace

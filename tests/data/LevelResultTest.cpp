#include <gtest/gtest.h>

#include "data/LevelResult.h"
#include "platform/core/Statics.h"

namespace {

using game::GameEndState;
using game::LevelResult;

// The last level's result outlives the board scene, so a test that wins a level leaves it behind; the
// reset between tests must put it back as a fresh process has it, even in a program that uses nothing
// else of the file that holds it.
TEST(LevelResult, TheResetBetweenGamesPutsBackAFreshProcesssResult) {
    LevelResult::gameEndState = GameEndState::Win;
    LevelResult::gameEndData.coin = 40;
    LevelResult::isLose = true;
    LevelResult::isLoseCount = 3;
    engine::Statics::ResetAll();
    EXPECT_EQ(LevelResult::gameEndState, GameEndState::Exit);
    EXPECT_EQ(LevelResult::gameEndData.coin, 0);
    EXPECT_FALSE(LevelResult::isLose);
    EXPECT_EQ(LevelResult::isLoseCount, 0);
}

} // namespace

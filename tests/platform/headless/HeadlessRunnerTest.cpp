// The fixed-step runner's scripted callbacks, and the test harness around it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/GameHarness.h"

namespace {
TEST(HeadlessRunnerTest, AThrowingScriptedStepIsLoggedAndTheScriptGoesOn) {
    testsupport::GameHarness game;
    auto& runner = game.runner();
    engine::Log::ClearRecent();
    std::vector<int64_t> ran;
    runner.At(2, [] { throw std::runtime_error("scripted step failed"); });
    runner.At(2, [&ran] { ran.push_back(engine::Clock::FrameCount()); });
    runner.At(3, [&ran] { ran.push_back(engine::Clock::FrameCount()); });
    EXPECT_NO_THROW(game.RunFrames(3));
    EXPECT_EQ(runner.framesRun(), 3);
    EXPECT_EQ(ran, (std::vector<int64_t>{1, 2}));  // each just before its frame
    bool logged = false;
    for (auto& l : engine::Log::Recent()) logged |= l.find("scripted step failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(GameHarnessTest, ASecondLiveHarnessIsRefusedAndTheFirstKeepsItsGame) {
    testsupport::GameHarness game;
    engine::Ref<engine::GameObject> kept = engine::GameObject::Create("kept");
    EXPECT_THROW(testsupport::GameHarness second, std::logic_error);
    EXPECT_TRUE(kept);
    game.RunFrames(1);
    EXPECT_TRUE(kept);
}
} // namespace

// The fixed-step runner's scripted callbacks, and the test harness around it.
#include <gtest/gtest-spi.h>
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
    game.ExpectError("exception in a scripted step: scripted step failed");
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

// An error in the log is a fault the test did not see (a guard caught an exception mid-cascade): the
// harness fails the test when it ends, unless the test declared that error.
TEST(GameHarnessTest, AnErrorLineTheTestDidNotDeclareFailsItWhenTheHarnessEnds) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::GameHarness game;
            engine::Log::Warning("a warning is no fault");
            engine::Log::Error("exception in a routine: boom");
        },
        "1 error line(s) in the log that the test did not expect:\n  error: exception in a routine: boom");
    testsupport::GameHarness game;
    game.ExpectError("routine: boom");
    engine::Log::Error("exception in a routine: boom");
    EXPECT_EQ(game.Errors(), std::vector<std::string>{"error: exception in a routine: boom"});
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

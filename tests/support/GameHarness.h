#pragma once
// A headless game for one test: fresh engine services and world, a seed, a virtual clock, and the
// fixed-step runner. Tests read like a script: set up, act, run the clock, assert. One harness is live
// at a time: constructing a second one while another lives throws std::logic_error.
#include <cstdint>

#include "platform/headless/HeadlessRunner.h"
#include "support/TestEnvironment.h"

namespace testsupport {

class GameHarness {
public:
    explicit GameHarness(int64_t utcMs = kDefaultUtcMs, int localOffsetMinutes = 0, uint32_t seed = 1);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    engine::headless::HeadlessRunner& runner() { return runner_; }
    void RunFrames(int n) { runner_.RunFrames(n); }
    int RunFor(float seconds) { return runner_.RunFor(seconds); }
    template <class F>
    bool RunUntil(F condition, float timeoutSeconds) {
        return runner_.RunUntil(condition, timeoutSeconds);
    }

private:
    engine::headless::HeadlessRunner runner_;
};

} // namespace testsupport

#pragma once
// A headless game for one test: fresh engine services and world, a seed, a virtual clock, and the
// fixed-step runner. Tests read like a script: set up, act, run the clock, assert. One harness is live
// at a time: constructing a second one while another lives throws std::logic_error.
//
// An error line in the developer log is a fault (a guard caught an exception mid-cascade, a template is
// missing): when the harness ends, it fails the test on every error written while it lived that the
// test did not declare with ExpectError.
#include <cstdint>
#include <string>
#include <vector>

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

    // The test provokes error lines that contain this text; they do not fail it.
    void ExpectError(const std::string& part) { expected_.push_back(part); }
    // Every error line written since the harness started ("error: ..."), expected or not.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    // The error lines that no ExpectError part matches.
    std::vector<std::string> UnexpectedErrors() const;

    engine::headless::HeadlessRunner runner_;
    std::vector<std::string> errors_;
    std::vector<std::string> expected_;
};

} // namespace testsupport

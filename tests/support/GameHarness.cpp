/*
 * Brackets one test with a clean engine and turns unexpected error lines into a test failure. The
 * constructor resets the engine and its services, then starts collecting Error lines from the log.
 * The destructor resets the engine while still listening, so errors raised by the teardown count
 * too, and only then compares the lines with the expected parts.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace testsupport {

namespace {
bool live = false;  // one harness owns the engine at a time
} // namespace

GameHarness::GameHarness(int64_t utcMs, int localOffsetMinutes, uint32_t seed) {
    // Checked before anything is reset, so the harness already live keeps its game.
    if (live)
        throw std::logic_error("a second GameHarness while one is live would reset the engine under it; "
                               "give each case a fresh fixture instead");
    engine::Engine::Reset();
    ResetEngineServices(utcMs, localOffsetMinutes, seed);
    engine::Log::SetListener([this](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors_.push_back(line);
    });
    live = true;
}

GameHarness::~GameHarness() {
    engine::Engine::Reset();
    // The listener holds this, so it must go before the harness does.
    engine::Log::SetListener({});
    live = false;
    const std::vector<std::string> unexpected = UnexpectedErrors();
    if (unexpected.empty()) return;
    std::string all;
    for (const std::string& line : unexpected) all += "\n  " + line;
    ADD_FAILURE() << unexpected.size() << " error line(s) in the log that the test did not expect:" << all;
}

// A part may match anywhere in a line, and one part can excuse many lines.
std::vector<std::string> GameHarness::UnexpectedErrors() const {
    std::vector<std::string> out;
    for (const std::string& line : errors_)
        if (std::none_of(expected_.begin(), expected_.end(),
                         [&line](const std::string& part) { return line.find(part) != std::string::npos; }))
            out.push_back(line);
    return out;
}

} // namespace testsupport

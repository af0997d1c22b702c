#include "support/GameHarness.h"

#include <stdexcept>

#include "platform/core/Engine.h"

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
    live = true;
}

GameHarness::~GameHarness() {
    engine::Engine::Reset();
    live = false;
}

} // namespace testsupport

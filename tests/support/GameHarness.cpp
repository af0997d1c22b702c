#include "support/GameHarness.h"

#include "platform/core/Engine.h"

namespace testsupport {

GameHarness::GameHarness(int64_t utcMs, int localOffsetMinutes, uint32_t seed) {
    engine::Engine::Reset();
    ResetEngineServices(utcMs, localOffsetMinutes, seed);
}

GameHarness::~GameHarness() { engine::Engine::Reset(); }

} // namespace testsupport

#pragma once
// Helpers for tests that set the virtual wall clock to a chosen local instant.
#include <cstdint>

#include "platform/core/Clock.h"

namespace datatest {

// UTC milliseconds at which a device with the given zone offset reads the given local date-time.
inline int64_t UtcForLocal(int y, int mo, int d, int h, int mi, int s, int ms, int offsetMinutes) {
    return engine::DateTime{y, mo, d, h, mi, s, ms}.ToMs() - int64_t(offsetMinutes) * 60000;
}

// Moves the virtual wall clock on by whole seconds.
inline void AdvanceSeconds(int64_t seconds) {
    engine::Clock::SetVirtualUtcMs(engine::Clock::UtcNowMs() + seconds * 1000);
}

} // namespace datatest

#include "support/TestEnvironment.h"

#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/io/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"

namespace testsupport {

std::string DataFolderPath() {
    const char* p = std::getenv("GAME_DATA");
    return p ? p : "data";
}

std::string SourceRoot() {
    const char* p = std::getenv("GAME_ROOT");
    return p ? p : ".";
}

void ResetEngineServices(int64_t utcMs, int localOffsetMinutes, uint32_t seed) {
    engine::Statics::ResetAll();
    engine::Log::SetEcho(false);
    engine::Log::ClearRecent();
    engine::Prefs::UseMemory();
    engine::Prefs::DeleteAll();
    engine::Clock::Reset();
    engine::Clock::UseVirtualWallClock(utcMs, localOffsetMinutes);
    engine::Random::InitState(seed);
    engine::DataFolder::SetRoot(DataFolderPath());
}

} // namespace testsupport

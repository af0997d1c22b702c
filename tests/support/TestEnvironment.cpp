#include "support/TestEnvironment.h"

#include <cstdlib>

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Statics.h"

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

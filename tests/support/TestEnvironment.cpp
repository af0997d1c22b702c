#include "support/TestEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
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

/*
 * Finds the data folder and source tree, reads and writes whole files, and resets the engine's
 * global services. For both folders, an environment variable that is set and not empty wins over a
 * search from the running executable's folder.
 */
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

namespace {
namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    std::error_code ec;
    // An unreadable link yields an empty path instead of throwing; the data folder then becomes
    // "data" and the source root ".".
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}
} // namespace

std::string DataFolderPath() {
    if (const char* p = std::getenv("GAME_DATA"); p && *p) return p;
    std::error_code ec;
    const fs::path beside = ExecutableFolder() / "data";
    return fs::is_directory(beside, ec) ? beside.string() : "data";
}

std::string SourceRoot() {
    if (const char* p = std::getenv("GAME_ROOT"); p && *p) return p;
    // As the game finds its assets: in the executable's folder or up to four folders above it.
    static const std::string found = [] {
        std::error_code ec;
        fs::path up = ExecutableFolder();
        // Five folders at most: from /a/b/bin it tries /a/b/bin, /a/b, /a and then /, which is its
        // own parent, so there the count ends the loop.
        for (int i = 0; i < 5 && !up.empty(); ++i, up = up.parent_path())
            if (fs::is_directory(up / "content" / "tables", ec) && fs::is_directory(up / "assets", ec)) return up.string();
        return std::string(".");
    }();
    return found;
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
    // Statics are reset first so that the settings made below stand, and memory storage is chosen
    // before the stored values are deleted.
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

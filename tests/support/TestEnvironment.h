#pragma once
// Puts the engine's process-wide services into a known state for a test: statics reset, stored values
// in memory, a virtual wall clock at a chosen instant, the packed data folder of this build.
#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

// 2026-03-15 12:00:00 UTC, a plain weekday in no daylight-saving change.
constexpr int64_t kDefaultUtcMs = 1773576000000;

void ResetEngineServices(int64_t utcMs = kDefaultUtcMs, int localOffsetMinutes = 0, uint32_t seed = 1);

// The packed data folder of the build (GAME_DATA, else the data folder beside the executable), and the
// source tree (GAME_ROOT, else the folder holding content/ and assets/ at or above the executable).
std::string DataFolderPath();
std::string SourceRoot();

// A file's bytes ("" when it cannot be read), and a file written whole, its folders made first.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace testsupport

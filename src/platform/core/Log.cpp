/*
 * Each message is tagged with its level, kept in a bounded tail, echoed to stderr if echo is on,
 * and passed to the listener. These steps share function-local statics, so logging works even
 * during static initialisation.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::vector<std::string>& Tail() {
    static std::vector<std::string> tail;
    return tail;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
Log::Listener& Watcher() {
    static Log::Listener listener;
    return listener;
}
constexpr size_t kTailSize = 256;
} // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::string line = std::string(tag) + ": " + message;
    auto& tail = Tail();
    // Drops the oldest line first, so the tail never exceeds 256 entries.
    if (tail.size() >= kTailSize) tail.erase(tail.begin());
    tail.push_back(line);
    if (Echo()) std::fprintf(stderr, "%s\n", line.c_str());
    // Called last, so a listener that reads Recent() already finds this line there.
    if (Watcher()) Watcher()(level, line);
}

const std::vector<std::string>& Log::Recent() { return Tail(); }
void Log::ClearRecent() { Tail().clear(); }
void Log::SetEcho(bool echo) { Echo() = echo; }
void Log::SetListener(Listener listener) { Watcher() = std::move(listener); }

} // namespace engine

#pragma once
// Developer log: every message goes to stderr and to a small in-memory tail that tests can read.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // The last messages written (oldest first), for tests.
    static const std::vector<std::string>& Recent();
    static void ClearRecent();
    // Headless runs keep stderr quiet unless asked; messages are still recorded.
    static void SetEcho(bool echo);
    // Told of every message as it is written (the test harness watches for errors); none to stop.
    using Listener = std::function<void(LogLevel level, const std::string& line)>;
    static void SetListener(Listener listener);
};

} // namespace engine

#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Debug = 3, Error = 6 };

struct LogLine {
    LogPriority priority;
    std::string tag;
    std::string text;
};

/// Writes a line to stderr, from any thread. Debug lines show only when SIZZLE_DEBUG is set.
void writeLog(const LogLine& line);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

/// The observer hears every line, shown or not.
void setLogObserver(std::function<void(const LogLine&)> observer);

} // namespace engine

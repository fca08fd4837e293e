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

/// Writes a line to stderr, from any thread. Debug lines show only when SIZZLE_DEBUG is set. Control
/// characters and bytes that are not UTF-8 are written as escapes such as \n and \x1b, so that no text
/// can break the line.
void writeLog(const LogLine& line);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

/// The observer hears every line, shown or not, as it is written.
void setLogObserver(std::function<void(const LogLine&)> observer);

} // namespace engine

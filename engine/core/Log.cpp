#include "engine/core/Log.h"

#include "engine/core/Text.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kDefaultTag = "sizzle";

std::mutex logMutex;
std::function<void(const LogLine&)> logObserver;

} // namespace

void writeLog(const LogLine& line)
{
    static const bool showDebug = std::getenv("SIZZLE_DEBUG") != nullptr;

    const std::lock_guard lock(logMutex);
    if (logObserver)
        logObserver(line);
    if (showDebug || line.priority != LogPriority::Debug)
        std::fprintf(stderr, "[%s] %s\n", line.tag.c_str(), line.text.c_str());
}

void logDebug(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLog({LogPriority::Debug, kDefaultTag, formatList(pattern, arguments)});
    va_end(arguments);
}

void logError(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLog({LogPriority::Error, kDefaultTag, formatList(pattern, arguments)});
    va_end(arguments);
}

void setLogObserver(std::function<void(const LogLine&)> observer)
{
    const std::lock_guard lock(logMutex);
    logObserver = std::move(observer);
}

} // namespace engine

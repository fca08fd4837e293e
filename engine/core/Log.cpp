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

std::size_t lengthFromLead(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2) // a continuation byte, or the start of an overlong form
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF5 ? 4 : 0;
}

/// The length of the UTF-8 character that starts the text, or 0 where the text is not UTF-8 there.
std::size_t characterLength(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lengthFromLead(lead);
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and points beyond U+10FFFF.
    const unsigned char second = length > 1 ? byte(1) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

std::string escaped(unsigned char byte)
{
    switch (byte) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return format("\\x%02x", byte);
    }
}

/// Text from a server, a file or Java could otherwise break a line to forge one, or steer the terminal.
/// Control characters, C1 ones included, and bytes that are not UTF-8 are written as escapes.
std::string visible(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        const bool c1Control = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (length == 0 || lead < 0x20 || lead == 0x7F) {
            shown += escaped(lead);
            text.remove_prefix(1);
        } else if (c1Control) {
            shown += format("\\u%04x", static_cast<unsigned char>(text[1]));
            text.remove_prefix(2);
        } else {
            shown += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return shown;
}

} // namespace

void writeLog(const LogLine& line)
{
    static const bool showDebug = std::getenv("SIZZLE_DEBUG") != nullptr;

    const LogLine shown{line.priority, visible(line.tag), visible(line.text)};
    const std::lock_guard lock(logMutex);
    if (logObserver)
        logObserver(shown);
    if (showDebug || shown.priority != LogPriority::Debug)
        std::fprintf(stderr, "[%s] %s\n", shown.tag.c_str(), shown.text.c_str());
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

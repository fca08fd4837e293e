/*
 * Formats in two passes, the first only to learn the length.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments)
{
    std::va_list measured;
    // The first pass uses up its list, hence a copy for it.
    va_copy(measured, arguments);
    // A negative result, for a formatting error, counts as length 0.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, measured)), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

} // namespace engine

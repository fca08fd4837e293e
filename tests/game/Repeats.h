#pragma once

#include <cstdlib>
#include <string>

/// How often a test repeats itself: a few times, unless that environment variable asks for a long run.
inline int repeats(const char* variable, int usual)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

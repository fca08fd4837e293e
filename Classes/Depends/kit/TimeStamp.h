#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Text.h"

/// The time of day in milliseconds, for naming pictures. It wraps to 32 bits, so it may be negative.
inline std::int32_t millisecondStamp()
{
    return static_cast<std::int32_t>(
        std::chrono::floor<std::chrono::milliseconds>(engine::timeOfDay()).count());
}

inline std::string stampedPictureName()
{
    return engine::format("%ld.png", long{millisecondStamp()});
}

#pragma once

#include "engine/core/Log.h"

inline constexpr const char* kBridgeLogTag = "from jni";

// The bridge writes every line at error priority, so that its traces survive the log filter of a
// release build along with its failures.

inline void logBridgeStep(const std::string& text)
{
    engine::writeLog({engine::LogPriority::Error, kBridgeLogTag, text});
}

inline void logBridgeFailure(const std::string& text)
{
    engine::writeLog({engine::LogPriority::Error, kBridgeLogTag, text});
}

#pragma once

#include "engine/core/Log.h"

inline constexpr const char* kBridgeLogTag = "from jni";

inline void logBridgeStep(const std::string& text)
{
    engine::writeLog({engine::LogPriority::Debug, kBridgeLogTag, text});
}

inline void logBridgeFailure(const std::string& text)
{
    engine::writeLog({engine::LogPriority::Error, kBridgeLogTag, text});
}

#pragma once

#include "engine/core/Log.h"

inline constexpr const char* kBridgeLogTag = "from jni";

/// The bridge writes its traces at error priority along with its failures, so that a release build's log
/// filter keeps both and a failure shows the steps that led to it.
inline void logBridge(const std::string& text)
{
    engine::writeLog({engine::LogPriority::Error, kBridgeLogTag, text});
}

#pragma once

#include "tools/drive/ScriptedGame.h"

/// Reads --size WxH, --seed N or --data DIR from a command line. False for another name or a bad value.
bool readGameOption(ScriptedGame::Options& options, std::string_view name, const std::string& value);

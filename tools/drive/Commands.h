#pragma once

#include "tools/drive/ScriptedGame.h"

/// Carries out one line of a drive script, and answers with one line of JSON.
std::string runCommand(ScriptedGame& game, const std::string& line);

/// The commands, as a help text.
extern const char* const kCommandSummary;

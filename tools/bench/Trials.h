#pragma once

#include "tools/bench/Trial.h"
#include "tools/drive/ScriptedGame.h"

/// All benchmarks but the floor, in the order in which they must run.
std::vector<Trial> allTrials(ScriptedGame& game);

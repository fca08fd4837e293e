#pragma once

#include "tools/drive/ScriptedGame.h"

// Plays the six cooking steps by touches, at any screen size and from whatever state they are in.
// No finger may be down, and no dialog open.

/// Whether that screen is the stove, oven, grill, roller, toast or cut.
bool isCookingStep(const std::string& screen);

/// Makes one move that brings the step forward, or lets a moment pass when there is none.
void makeCookingMove(ScriptedGame& game);

/// Makes moves until the condition holds after one; false when two minutes were not enough.
[[nodiscard]] bool cookUntil(ScriptedGame& game, const std::function<bool()>& condition);

/// Plays the running step to its end, taps the next button and waits for the next screen.
[[nodiscard]] bool playCookingStep(ScriptedGame& game);

#pragma once

#include "Classes/Depends/utils/Scribble/ScribbleTouchNode.h"
#include "tools/drive/ScriptedGame.h"

// Plays the eating screen by touches, at any screen size.

/// The canvas that shows what is left of the food; null when there is none.
ScribbleTouchNode* foodCanvas();

/// Whether the eat-again button has come down, and the leftovers have gone.
bool offersToEatAgain(const ScriptedGame& game);

/// Takes up the invitation, and waits until the food takes bites.
[[nodiscard]] bool startEatingChallenge(ScriptedGame& game);

/// Answers the bubble or takes some bites, and lets a moment pass.
void makeEatingMove(ScriptedGame& game);

/// Eats up, wherever the challenge stands, until the eat-again button is offered. No dialog and no photo may
/// be open.
[[nodiscard]] bool eatUp(ScriptedGame& game);

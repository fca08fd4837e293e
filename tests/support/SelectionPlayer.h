#pragma once

#include "tools/drive/ScriptedGame.h"

// Plays the two selection screens by touches, from whatever state they are in. Each gives false when
// it does not get there.

/// Drags a horizontal list until that picture's centre is well inside it, and waits until it takes taps.
[[nodiscard]] bool scrollIntoView(ScriptedGame& game, const std::string& picture);

/// Taps an unlocked type, an index into CHOOSE_HOTDOG_PATH, and goes on to the machines.
[[nodiscard]] bool pickHotDog(ScriptedGame& game, int type);

/// Taps a MachineType, and waits until its step has faded in.
[[nodiscard]] bool pickMachine(ScriptedGame& game, int machine);

std::string hotDogPicture(int type);
std::string machinePicture(int machine);

#pragma once

#include "Classes/decorating/DecorationCatalog.h"
#include "tools/drive/ScriptedGame.h"

// Plays the decorating screen by touches, at any screen size. A category is a DecorationCategory.
// Each step gives false when the screen does not let it happen.

std::string decorationIcon(int category, int index);
std::string decorationPicture(int category, int index);

/// Waits for the category bar if need be. A category that is open stays open.
[[nodiscard]] bool openCategory(ScriptedGame& game, int category);

/// Opens the category, pages to the item and taps it. No time passes after the tap.
[[nodiscard]] bool tapDecoration(ScriptedGame& game, int category, int index);

/// The same, and waits until the item is on the table.
[[nodiscard]] bool addDecoration(ScriptedGame& game, int category, int index);

/// A topping, a flag, a side dish, and a line of ketchup along the hot dog.
[[nodiscard]] bool decorateHotDog(ScriptedGame& game);

/// Taps Next, and waits for the eating screen.
[[nodiscard]] bool finishDecorating(ScriptedGame& game);

#pragma once

#include "tools/drive/ScriptedGame.h"

#include <gtest/gtest.h>

// Plays from screen to screen by touches alone, at any screen size. A failure names the step that did not
// work.

/// From the loading screen or the title: cooks, decorates and eats a hot dog, saves a photo, wins a mini game
/// and goes back to the title. Each round has another machine and another of the unlocked types.
[[nodiscard]] testing::AssertionResult playWholeGame(ScriptedGame& game, int round = 0);

// --- Its last steps.

/// On the eating screen: asks for a photo in the album, and closes the pop-up once that notice has come.
[[nodiscard]] bool takePhoto(ScriptedGame& game, const std::string& notice);

/// From the eating screen: wins the first gift on offer, or a free game when there is none, and goes home.
[[nodiscard]] testing::AssertionResult winAndGoHome(ScriptedGame& game, int round = 0);

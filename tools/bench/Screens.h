#pragma once

#include "tools/drive/ScriptedGame.h"

/// How a screen is built, and how it is played to its busiest moment.
/// The functions throw std::runtime_error when they do not get there.
struct Screen {
    std::string name;
    /// Asks for the screen, and does nothing else: this is what gets timed.
    std::function<void(ScriptedGame&)> open;
    std::function<void(ScriptedGame&)> makeBusy;
    /// Sets up what the screen needs before it can open.
    std::function<void(ScriptedGame&)> prepare = [](ScriptedGame&) {};

    /// Leaves the game just before `open`, with no texture in the cache.
    void approach(ScriptedGame& game) const;
    /// Opens the screen and lets its fade pass.
    void arrive(ScriptedGame& game) const;
    void visit(ScriptedGame& game) const;
};

const std::vector<Screen>& allScreens();
const Screen& screenCalled(const std::string& name);

/// Replaces all scenes with an empty one.
engine::Node& enterEmptyScene(ScriptedGame& game);

/// On the decorating screen: puts a side dish and 50 items on the table, and leaves the sauce pen in hand.
void decorateLavishly(ScriptedGame& game);

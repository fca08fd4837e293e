#pragma once

#include "engine/core/Runtime.h"
#include "engine/desktop/Window.h"

#include <optional>

union SDL_Event;
struct SDL_MouseButtonEvent;

namespace engine {

/// Turns a window's events into touches, keys and the life cycle, and draws frames at the director's rate.
class DesktopLoop {
public:
    DesktopLoop(Runtime& runtime, Window& window);
    ~DesktopLoop();

    /// Returns when the game has ended or the window is closed.
    void run();

    /// Handles the events that are waiting. However often the pointer has moved, that is one move.
    void handleEvents();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void press(const SDL_MouseButtonEvent& button);
    void release(const SDL_MouseButtonEvent& button);
    void deliverMove();
    void sleepUntilNeeded();

    Runtime& runtime_;
    Window& window_;
    std::optional<unsigned int> pointer_; ///< the mouse or touch screen that is pressing
    std::optional<Vec2> pendingMove_;
    bool needsRedraw_ = false;
};

} // namespace engine

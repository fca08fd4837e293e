#pragma once

#include "engine/core/Census.h"
#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

/// The one finger on the screen, in world coordinates.
struct Touch {
    Vec2 location{};
    Vec2 previousLocation{};
    Vec2 startLocation{};

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// `began` claims a touch by returning true; only a claimed touch reaches the other three.
struct TouchListener {
    /// A claimed touch goes to no listener after this one.
    bool swallows = false;
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    Census<TouchListener> census = {};
};

enum class KeyCode { None = 0, Back = 6 };

} // namespace engine

#pragma once

#include "engine/input/Touch.h"

/// Hears what the finger does on a ScribbleTouchNode, after the node has painted.
class ScribbleTouchDelegate {
public:
    virtual void onScribbleTouchBegan(const engine::Touch&) {}
    virtual void onScribbleTouchMoved(const engine::Touch&) {}
    virtual void onScribbleTouchEnded(const engine::Touch&) {}
    /// Little of the target is left on the canvas. Told at every check that finds so.
    virtual void onScribbleTouchOver() {}

protected:
    ~ScribbleTouchDelegate() = default;
};

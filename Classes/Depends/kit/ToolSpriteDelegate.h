#pragma once

#include "engine/input/Touch.h"

class ToolSprite;

/// Hears what happens to a ToolSprite. An area's index is its place in the order of adding.
class ToolSpriteDelegate {
public:
    virtual void onTouchDown(ToolSprite&, const engine::Touch&) {}
    /// The last callback of every move.
    virtual void onTouchMove(ToolSprite&, const engine::Touch&) {}
    /// The first callback of a release or a cancel.
    virtual void onTouchUp(ToolSprite&, const engine::Touch&) {}
    virtual void onTouchMoveInRect(ToolSprite&, const engine::Touch&, const engine::Rect&, int /*index*/) {}
    virtual void onTouchMoveOutRect(ToolSprite&, const engine::Touch&) {}
    virtual void onTouchUpInRect(ToolSprite&, const engine::Touch&, const engine::Rect&, int /*index*/) {}
    virtual void onTouchUpOutRect(ToolSprite&, const engine::Touch&) {}
    /// A press on a tool whose dragging is switched off.
    virtual void onTouchCancel(ToolSprite&, const engine::Touch&) {}
    /// A falling tool has met R_Rect.
    virtual void onCrash(ToolSprite&) {}

protected:
    ~ToolSpriteDelegate() = default;
};

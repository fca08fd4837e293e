#pragma once

#include "Classes/cooking/CookingTool.h"

/// The oven's switch and the toaster's lever: a knob that, once armed, runs the whole length of its slot
/// at a push in the right direction.
class SlideControl : public CookingTool {
public:
    /// It starts at the top of a slot of that length.
    bool init(const std::string& path, ToolSpriteDelegate* receiver, int tag, float slotLength);

    /// Allows one slide, to the other end of the slot.
    void arm(Step whenStarted, Step whenEnded);
    void disarm() { slideArmed = false; }

    /// The step hands over every move of every tool.
    void onToolMoved(const ToolSprite& tool, const engine::Touch& touch);

private:
    bool isPushedBy(const engine::Touch& touch) const;
    void slide();

    float travel = 0;
    bool slideArmed = false;
    bool slideDown = true;
    Step started;
    Step ended;
};

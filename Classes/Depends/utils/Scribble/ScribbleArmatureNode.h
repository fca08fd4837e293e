#pragma once

#include "Classes/Depends/utils/Scribble/ScribbleTouchNode.h"

/// A touch canvas that paints at an offset from the finger, at the release too, and reports nothing.
class ScribbleArmatureNode : public ScribbleTouchNode {
private:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    engine::Vec2 offset{0, 0};
};

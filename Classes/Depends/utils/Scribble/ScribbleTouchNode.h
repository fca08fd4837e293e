#pragma once

#include "Classes/Depends/utils/Scribble/CoverageNode.h"
#include "Classes/Depends/utils/Scribble/ScribbleTouchDelegate.h"

/// A canvas that paints under the finger, and every few releases checks how much of its target is left.
/// It hears each touch that nothing in the scene swallows, even off the stage: disable it there.
class ScribbleTouchNode : public CoverageNode {
public:
    /// It starts disabled.
    bool init(engine::Size size);

    void setDelegate(ScribbleTouchDelegate* receiver) { delegate = receiver; }
    void enable() { enabled = true; }
    /// A touch that has begun is followed to its end all the same.
    void disable() { enabled = false; }
    bool isEnabled() const { return enabled; }
    void enableTouchMoved(bool paints) { paintsOnMove = paints; }

protected:
    virtual bool touchBegan(const engine::Touch& touch);
    virtual void touchMoved(const engine::Touch& touch);
    virtual void touchEnded(const engine::Touch& touch);

    bool paintsOnMove = true;

private:
    bool enabled = false;
    engine::Ref<engine::TouchListener> listener;
    ScribbleTouchDelegate* delegate = nullptr;
    int releaseCount = 1;
};

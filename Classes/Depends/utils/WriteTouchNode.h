#pragma once

#include "Classes/Depends/utils/WriteNode.h"

/// A WriteNode that the finger draws on. It follows every touch that reaches it, and swallows none.
class WriteTouchNode : public WriteNode {
public:
    bool init(engine::Size size);

    virtual bool touchBegan(const engine::Touch& touch);
    virtual void touchMoved(const engine::Touch& touch);
    /// For a cancelled touch as well.
    virtual void touchEnded(const engine::Touch& touch);

private:
    engine::Vec2 drawnUpTo{0, 0};
};

#pragma once

#include "Classes/Depends/utils/Scribble/ScribbleNode.h"

/// A canvas that can tell how much of its target it shows.
class CoverageNode : public ScribbleNode {
public:
    using ScribbleNode::useTarget;
    /// These two also count the target's pixels, which is what getPecent() compares with.
    bool useTarget(const std::string& path);
    bool useTarget(const engine::Ref<engine::Sprite>& sprite);

    /// About 1 when the whole target shows, and nearly 0 when nothing does. Slow: it reads the canvas back.
    float getPecent() const;
    /// One more than the pixels that are neither black nor all but transparent, and so never 0.
    static int calcute(const engine::Image& image);

    engine::RenderTexture& getRender() const { return getCanvas(); }

private:
    int targetPixelCount = 1;
};

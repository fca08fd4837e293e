#pragma once

#include "Classes/Depends/utils/Scribble/CoverageNode.h"

/// A canvas with a coverage measure that is painted by code, not by touches.
class MyPaintSprite : public CoverageNode {
public:
    bool init(int width, int height)
    {
        return CoverageNode::init({static_cast<float>(width), static_cast<float>(height)});
    }
};

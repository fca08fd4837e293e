#pragma once

#include "engine/graphics/GlName.h"

/// The yardstick, in plain GL: a clear and four blended, textured quads that fill the screen.
/// Measuring against it makes the limits hold on a slow machine as on a fast one.
class Floor {
public:
    Floor(int width, int height);

    void draw() const;

private:
    using GlName = engine::GlName;

    int width_;
    int height_;
    GlName program_{GlName::Kind::Program};
    GlName texture_{GlName::Kind::Texture};
    GlName corners_{GlName::Kind::Buffer};
};

/// Waits until GL has done all that it was asked to.
void finishDrawing();

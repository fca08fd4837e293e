#pragma once

#include "engine/scene/RenderTexture.h"

#include <optional>

/// A canvas that lies on its parent from the origin and knows which part of it has been inked. Only that
/// part is shown, because blending empty pixels costs as much as blending full ones.
class InkLayer : public engine::RenderTexture {
public:
    bool init(engine::Size size);

    /// Draws the brush at each of the points.
    void dab(engine::Sprite& brush, std::span<const engine::Vec2> points);
    /// Moves the ink of a sibling onto this layer, as it looks.
    void absorb(InkLayer& other);
    void wipe();

private:
    void includeInInked(const engine::Rect& area);

    std::optional<engine::Rect> inked;
};

/*
 * Fits the opened frame's shape into the design to find what is visible, and into the current
 * surface to find where it is shown.
 */
#include "engine/graphics/View.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {
namespace {

/// The largest rectangle of that shape that fits into the middle of `room`.
Rect fitted(Size shape, Size room)
{
    const float scale = std::min(room.width / shape.width, room.height / shape.height);
    const Size size{shape.width * scale, shape.height * scale};
    const Vec2 margin = room.centre() - size.centre();
    constexpr float kRoundingError = 0.01f;
    return glm::length(margin) < kRoundingError ? Rect::of(room) : Rect::of(margin, size);
}

} // namespace

Rect View::visibleRect() const
{
    // A 1000x500 frame on an 800x600 design shows 800x400 points from y = 100; the rest is
    // cropped.
    return fitted(frameSize_, designSize_);
}

Rect View::viewport() const
{
    const Rect exact = fitted(frameSize_, surfaceSize());
    // At least one pixel, since toDesignPoint() divides by this size.
    return {std::floor(exact.x), std::floor(exact.y), std::max(1.0f, std::round(exact.width)),
            std::max(1.0f, std::round(exact.height))};
}

Vec2 View::toDesignPoint(Vec2 pixel) const
{
    const Rect pixels = viewport();
    // Clamping moves a pixel on a bar to the nearest edge of the picture.
    const Vec2 fraction = glm::clamp((pixel - pixels.origin()) / pixels.size().toVec2(), 0.0f, 1.0f);
    return visibleOrigin() + fraction * visibleSize().toVec2();
}

} // namespace engine

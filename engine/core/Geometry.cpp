/*
 * Does the arithmetic of upright rectangles and of the matrices that place nodes. A matrix's first
 * two columns are the images of the x and y axes and its third is the offset, which is how
 * placement builds it and the rectangle transform reads it.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

bool Rect::contains(Vec2 point) const
{
    return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const
{
    return other.x <= maxX() && x <= other.maxX() && other.y <= maxY() && y <= other.maxY();
}

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that do not meet give a size of 0 instead of a negative one.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Vec2 transformed(const Transform& transform, Vec2 point)
{
    return Vec2(transform * glm::vec3(point, 1));
}

Rect transformed(const Transform& transform, const Rect& rect)
{
    const Vec2 across = Vec2(transform[0]) * rect.width;
    const Vec2 up = Vec2(transform[1]) * rect.height;
    // Negative parts of the edges pull the lower-left corner back. A 4 by 2 rectangle turned 90
    // degrees clockwise has across (0, -4) and up (2, 0), so the corner drops by 4 and the extent
    // is 2 by 4.
    const Vec2 low = transformed(transform, rect.origin()) + glm::min(across, 0.0f) + glm::min(up, 0.0f);
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {low.x, low.y, extent.x, extent.y};
}

Transform placement(Vec2 position, Vec2 pivot, Vec2 scale, float degrees)
{
    const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    const float cosine = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    const Vec2 across = Vec2(cosine, -sine) * scale.x;
    const Vec2 up = Vec2(sine, cosine) * scale.y;
    // Chosen so that the pivot lands on position: with position (100, 50), pivot (10, 10), scale 2
    // and no turn, the origin is (80, 30).
    const Vec2 origin = position - across * pivot.x - up * pivot.y;
    return {glm::vec3(across, 0), glm::vec3(up, 0), glm::vec3(origin, 1)};
}

} // namespace engine

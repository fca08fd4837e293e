#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A point or an offset in design points; y points up.
using Vec2 = glm::vec2;

/// Carries points from one node's space into another's. The third row gives perspective.
using Transform = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

/// A rectangle by its lower-left corner and its size. Its borders belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

Vec2 transformed(const Transform& transform, Vec2 point);

/// The smallest upright rectangle around the transformed one.
Rect transformed(const Transform& transform, const Rect& rect);

/// Turns clockwise and scales about `pivot`, which ends up at `position`.
Transform placement(Vec2 position, Vec2 pivot, Vec2 scale, float degrees);

} // namespace engine

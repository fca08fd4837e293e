/*
 * Keeps one rectangle around all ink on the canvas and shows just that part of the texture. dab()
 * and absorb() draw first and then widen the rectangle, while wipe() drops it along with the ink.
 * The picture is visible exactly while the rectangle has a value.
 */
#include "Classes/Depends/utils/InkLayer.h"

#include <glm/common.hpp>

using namespace engine;

namespace {

Rect between(Vec2 low, Vec2 high)
{
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 farCorner(const Rect& rect)
{
    return {rect.maxX(), rect.maxY()};
}

} // namespace

bool InkLayer::init(Size size)
{
    if (!RenderTexture::init(size))
        return false;
    stopObservingBackground();
    // Puts the canvas's lower-left corner on the parent's origin.
    setPosition(texture()->size().centre());
    picture()->setAnchor({0, 0});
    picture()->setVisible(false);
    return true;
}

void InkLayer::dab(Sprite& brush, std::span<const Vec2> points)
{
    if (points.empty())
        return;
    stamp(brush, points);

    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Half the brush plus a spare point, rounded outwards to whole texels: a 20-point brush at
    // 50.5 covers 39 to 62.
    const Vec2 reach = brush.boundingBox().size().toVec2() / 2.0f + 1.0f;
    includeInInked(between(glm::floor(low - reach), glm::ceil(high + reach)));
}

void InkLayer::absorb(InkLayer& other)
{
    if (!other.inked)
        return;
    paint({refTo(other)});
    includeInInked(*other.inked);
    // The sibling is wiped after it has been painted, so its ink exists on one layer afterwards.
    other.wipe();
}

void InkLayer::wipe()
{
    clear();
    inked.reset();
    picture()->setVisible(false);
}

void InkLayer::includeInInked(const Rect& area)
{
    const Rect whole = Rect::of(texture()->size());
    if (!whole.intersects(area))
        return;
    // The first area is joined with itself, so it needs no case of its own.
    const Rect before = inked.value_or(area);
    inked = whole.intersection(
        between(glm::min(before.origin(), area.origin()), glm::max(farCorner(before), farCorner(area))));

    // The texture is stored from the bottom up, so its texels are counted as the canvas's points are.
    picture()->setFrame({texture(), *inked, ""});
    // Child positions count from the canvas's centre here: on a 100 by 80 canvas, ink from (30,
    // 20) puts the picture at (-20, -20).
    picture()->setPosition(inked->origin() - whole.centre());
    picture()->setVisible(true);
}

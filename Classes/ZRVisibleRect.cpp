/*
 * Fits a fixed design area into a screen of another shape. setupVisibleRect has to run first, as
 * it stores the sizes that the conversions share. Points and rectangles all end in one
 * getPositionAdapted, which centres the design area and then shifts the point for a named edge;
 * the versions with flags translate these into border types. The move strips ask the view for its
 * visible area instead.
 */
#include "Classes/ZRVisibleRect.h"

#include "engine/core/EventBus.h"
#include "engine/graphics/View.h"

#include <algorithm>

using namespace engine;

namespace {

// Neither flag gives 0, which leaves the point centred. Two flags set both bits, and
// getPositionAdapted settles which one wins.
BorderType sideEdge(bool left, bool right)
{
    return static_cast<BorderType>((left ? kBorderLeft : 0) | (right ? kBorderRight : 0));
}

BorderType uprightEdge(bool top, bool bottom)
{
    return static_cast<BorderType>((top ? kBorderTop : 0) | (bottom ? kBorderBottom : 0));
}

/// How far a node reaches to the right of its position, and above it.
Vec2 reachOf(const Node& node)
{
    return (1.0f - node.anchor()) * node.contentSize().toVec2();
}

int toPoints(int pixels, float sidePoints, float sidePixels)
{
    // The cast drops fractions: 45 pixels on a side of 1000 pixels and 500 points give 22. A side
    // without pixels gives 0 instead of a division by zero.
    return sidePixels > 0 ? static_cast<int>(static_cast<float>(pixels) * sidePoints / sidePixels) : 0;
}

} // namespace

void ZRVisibleRect::setupVisibleRect(float width, float height)
{
    designSize = {width, height};
    frameSize = view().frameSize();
    realDesignSize = resolutionCovering(designSize, frameSize);
    // A design area of 800 by 600 with a real size of 1000 by 600 gives 1.25.
    realDesignScale = std::max(realDesignSize.width / width, realDesignSize.height / height);
    view().setDesignResolution(realDesignSize);
}

void ZRVisibleRect::initRetainOffset(int left, int top, int right, int bottom)
{
    // Uses the sizes of the last setupVisibleRect; margins converted here do not follow a later
    // change of them.
    const auto across = [](int pixels) { return toPoints(pixels, realDesignSize.width, frameSize.width); };
    const auto down = [](int pixels) { return toPoints(pixels, realDesignSize.height, frameSize.height); };
    retainOffsets = {across(left), down(top), across(right), down(bottom)};
    // Posted last, so that listeners read the new margins.
    events().post("NotifyRetainOffset");
}

// The offset is half the extra size on each axis, so adding it once centres the point. Left and
// bottom take it off again, right and top add it a second time. With a design width of 800 and a
// real one of 1000 the offset is 100: x = 50 stays 50 for left, becomes 150 for no edge and 250
// for right, which keeps it 750 from the right edge.
Vec2 ZRVisibleRect::getPositionAdapted(Vec2 point, BorderType bx, BorderType by)
{
    const Vec2 offset = getDesignOffset();
    point += offset;
    if (bx & kBorderLeft)
        point.x -= offset.x;
    else if (bx & kBorderRight)
        point.x += offset.x;

    if (by & kBorderTop)
        point.y += offset.y;
    else if (by & kBorderBottom)
        point.y -= offset.y;
    return point;
}

void ZRVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType bx, BorderType by)
{
    for (Vec2& point : points)
        point = getPositionAdapted(point, bx, by);
}

void ZRVisibleRect::setPositionAdapted(Node& node, Vec2 point, BorderType bx, BorderType by)
{
    node.setPosition(getPositionAdapted(point, bx, by));
}

void ZRVisibleRect::setPositionAdapted(Node& node, float x, float y, BorderType bx, BorderType by)
{
    setPositionAdapted(node, {x, y}, bx, by);
}

Rect ZRVisibleRect::getRectAdapted(const Rect& rect, BorderType bx, BorderType by)
{
    // Moving the corner is enough: the size stays, so the opposite sides shift by the same amount.
    return Rect::of(getPositionAdapted(rect.origin(), bx, by), rect.size());
}

Rect ZRVisibleRect::getRectAdapted(float x, float y, float width, float height, BorderType bx, BorderType by)
{
    return getRectAdapted(Rect{x, y, width, height}, bx, by);
}

void ZRVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType bx, BorderType by)
{
    for (Rect& rect : rects)
        rect = getRectAdapted(rect, bx, by);
}

Vec2 ZRVisibleRect::getRealPositionForDesignPosition(Vec2 point, bool top, bool bottom, bool left, bool right)
{
    return getPositionAdapted(point, sideEdge(left, right), uprightEdge(top, bottom));
}

void ZRVisibleRect::getRealPositionForDesignPosition(std::vector<Vec2>& points, bool top, bool bottom,
                                                     bool left, bool right)
{
    getPositionAdapted(points, sideEdge(left, right), uprightEdge(top, bottom));
}

void ZRVisibleRect::setPosition(Node& node, Vec2 point, bool top, bool bottom, bool left, bool right)
{
    node.setPosition(getRealPositionForDesignPosition(point, top, bottom, left, right));
}

void ZRVisibleRect::setPosition(Node& node, float x, float y, bool top, bool bottom, bool left, bool right)
{
    setPosition(node, {x, y}, top, bottom, left, right);
}

Rect ZRVisibleRect::getRealRect(const Rect& rect, bool top, bool bottom, bool left, bool right)
{
    return getRectAdapted(rect, sideEdge(left, right), uprightEdge(top, bottom));
}

Rect ZRVisibleRect::getRealRect(float x, float y, float width, float height, bool top, bool bottom, bool left,
                                bool right)
{
    return getRealRect(Rect{x, y, width, height}, top, bottom, left, right);
}

void ZRVisibleRect::getRealRects(std::vector<Rect>& rects, bool top, bool bottom, bool left, bool right)
{
    getRectAdapted(rects, sideEdge(left, right), uprightEdge(top, bottom));
}

Vec2 ZRVisibleRect::getPointOfSceneLeftBottom()
{
    return view().visibleOrigin();
}

Vec2 ZRVisibleRect::getPointOfSceneRightUp()
{
    return view().visibleOrigin() + view().visibleSize().toVec2();
}

Vec2 ZRVisibleRect::getCenterOfScene()
{
    return view().visibleRect().centre();
}

Vec2 ZRVisibleRect::getPointOfSceneUp()
{
    return {getCenterOfScene().x, getPointOfSceneRightUp().y};
}

// Reaches from wholly outside to wholly inside the lower edge, and beyond both sides. With a
// visible width of 800 from x = 0, a node of 100 by 60 with a centred anchor may have x from -50
// to 850 and y from -30 to 30.
Rect ZRVisibleRect::getBottomMoveRect(const Node& node)
{
    const Rect visible = view().visibleRect();
    const Size size = node.contentSize();
    return Rect::of(Vec2(visible.x, 0) - reachOf(node), {visible.width + size.width, size.height});
}

Rect ZRVisibleRect::getTopMoveRect(const Node& node)
{
    const Rect visible = view().visibleRect();
    // At the lowest y the node's top is level with the visible height, at the highest its bottom
    // is.
    return {visible.x, visible.height - reachOf(node).y, visible.width, node.contentSize().height};
}

Rect ZRVisibleRect::getLeftMoveRect(const Node& node)
{
    const Rect visible = view().visibleRect();
    return {visible.x - reachOf(node).x, visible.y, node.contentSize().width, visible.height};
}

// At the lowest x the node touches the right edge from inside, at the highest it is just beyond
// it.
Rect ZRVisibleRect::getRightMoveRect(const Node& node)
{
    const Rect visible = view().visibleRect();
    return Rect::of(Vec2(visible.maxX(), visible.y) - reachOf(node),
                    {node.contentSize().width, visible.height});
}

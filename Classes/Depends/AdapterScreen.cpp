/*
 * Fits the design resolution to the shape of the frame, then places nodes relative to the centred
 * design area, a visible edge or another node. setUpScreenAdapter() must run before centred
 * placement, because it computes the offset that such coordinates add. One instance, built on
 * first use, holds that offset for all callers.
 */
#include "Classes/Depends/AdapterScreen.h"

#include "engine/graphics/View.h"

using namespace engine;

std::unique_ptr<AdapterScreen> AdapterScreen::m_pAdapterScreen;

AdapterScreen* AdapterScreen::getInstance()
{
    if (!m_pAdapterScreen)
        m_pAdapterScreen = std::make_unique<AdapterScreen>();
    return m_pAdapterScreen.get();
}

Size resolutionCovering(Size design, Size frame)
{
    // The tight side keeps its exact length, which a division by the scale would round.
    if (frame.width * design.height >= frame.height * design.width)
        return {frame.width * design.height / frame.height, design.height};
    // A 1024 by 768 frame with a 960 by 640 design gives 960 by 720 here; a 1920 by 1080 frame
    // returns above, about 1137.8 wide.
    return {design.width, frame.height * design.width / frame.width};
}

void AdapterScreen::setUpScreenAdapter(float width, float height)
{
    const Size design{width, height};
    view().setDesignResolution(resolutionCovering(design, view().frameSize()));
    // Read after the resolution is set: a 960 by 720 window gives an offset of (0, 40).
    designOffset = view().windowSize().centre() - design.centre();
}

void AdapterScreen::setExactPosition(Node& node, float x, float y, Vec2 anchor, BorderType bx,
                                     BorderType by) const
{
    const Rect visible = view().visibleRect();
    // Centre is tested first, and kBorderNone leaves the coordinate as given. From the right, 10
    // with the edge at 1000 becomes 990.
    if (bx & kBorderCenter)
        x += designOffset.x;
    else if (bx & kBorderLeft)
        x += visible.x;
    else if (bx & kBorderRight)
        x = visible.maxX() - x;

    if (by & kBorderCenter)
        y += designOffset.y;
    else if (by & kBorderBottom)
        y += visible.y;
    else if (by & kBorderTop)
        y = visible.maxY() - y;

    node.setAnchor(anchor);
    node.setPosition({x, y});
}

Vec2 AdapterScreen::getCenterFromNode(const Node& node, int dx, int dy) const
{
    return node.contentSize().centre() + Vec2(dx, dy);
}

Vec2 AdapterScreen::setPositionByNode(Node& node, const Node& reference, float gap,
                                      kRelativeLocationType where) const
{
    const auto reachBack = [](const Node& of) { return of.anchor() * of.contentSize().toVec2(); };
    const auto reachOn = [](const Node& of) { return (1.0f - of.anchor()) * of.contentSize().toVec2(); };
    const Vec2 origin = reference.position();
    // Reference at x 100, 40 wide, node 20 wide, both anchored at the middle, gap 5: before.x is
    // 65 and after.x is 135, which leaves 5 between their edges.
    const Vec2 before = origin - reachBack(reference) - reachOn(node) - gap;
    const Vec2 after = origin + reachOn(reference) + reachBack(node) + gap;

    Vec2 position{0, 0};
    if (where & kRelativeLeft)
        position = {before.x, origin.y};
    else if (where & kRelativeAbove)
        position = {origin.x, after.y};
    else if (where & kRelativeRight)
        position = {after.x, origin.y};
    else if (where & kRelativeBelow)
        position = {origin.x, before.y};
    node.setPosition(position);
    return position;
}

/*
 * Dims an area by giving the layer a colour child and the size, anchor and position of the stored
 * rectangle or node.
 */
#include "Classes/AreaLayer.h"

#include "Classes/Depends/kit/XSPopLayer.h"
#include "engine/core/Log.h"

using namespace engine;

void AreaLayer::AddRectLayerToParent(Node& parent, int zOrder)
{
    cover(rect.size(), rect.origin(), {0, 0});
    logDebug("m_rRect---------->%f  %f", rect.x, rect.y);
    parent.addChild(refTo(*this), zOrder);
}

void AreaLayer::AddNodeLayerToParent(Node& parent, int zOrder)
{
    // The node is held weakly, so it may be gone by now.
    if (const auto covered = node.lock()) {
        cover(covered->contentSize(), covered->position(), covered->anchor());
        parent.addChild(refTo(*this), zOrder);
    }
}

void AreaLayer::cover(Size size, Vec2 position, Vec2 anchor)
{
    addChild(create<ColorLayer>(kPopUpDim, size));
    setContentSize(size);
    // Lets the anchor count: a node 100 wide, centred at x 200, is covered from 150 to 250.
    setIgnoresAnchorForPosition(false);
    setAnchor(anchor);
    setPosition(position);
}

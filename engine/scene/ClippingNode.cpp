/*
 * Draws the node and its children through a mask that the stencil makes, both under the same
 * transform, so the stencil moves with the node.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

bool ClippingNode::init(Ref<Node> stencil, float alphaThreshold)
{
    stencil_ = std::move(stencil);
    alphaThreshold_ = alphaThreshold;
    return stencil_ != nullptr;
}

void ClippingNode::drawWithChildren(Renderer& renderer, const Transform& toWorld)
{
    renderer.clipToMask([&] { stencil_->render(renderer, toWorld); }, alphaThreshold_,
                        [&] { Node::drawWithChildren(renderer, toWorld); });
}

} // namespace engine

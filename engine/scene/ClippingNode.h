#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node placed in its own space, is opaque enough.
class ClippingNode : public Node {
public:
    bool init(Ref<Node> stencil, float alphaThreshold);

private:
    void drawWithChildren(Renderer& renderer, const Transform& toWorld) override;

    Ref<Node> stencil_;
    float alphaThreshold_ = 0;
};

} // namespace engine

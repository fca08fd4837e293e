#pragma once

#include "engine/scene/Layer.h"

/// Dims one rectangle of its parent, or the place of one node.
class AreaLayer : public engine::Layer {
public:
    void setRect(const engine::Rect& area) { rect = area; }
    void setNode(const engine::Ref<engine::Node>& covered) { node = covered; }

    void AddRectLayerToParent(engine::Node& parent, int zOrder);
    /// Does nothing when there is no node.
    void AddNodeLayerToParent(engine::Node& parent, int zOrder);

private:
    void cover(engine::Size size, engine::Vec2 position, engine::Vec2 anchor);

    engine::Rect rect;
    engine::WeakRef<engine::Node> node;
};

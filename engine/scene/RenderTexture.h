#pragma once

#include "engine/core/EventBus.h"
#include "engine/graphics/Framebuffer.h"
#include "engine/scene/Sprite.h"

#include <span>

namespace engine {

/// An off-screen canvas, and a node that shows it centred on its own position.
/// Whatever is drawn into it is there when the call returns.
class RenderTexture : public Node {
public:
    /// Transparent, and of that size cut down to whole points. Fails for a size that GL cannot hold.
    bool init(Size size);

    /// Each node is drawn by its own transform, as if it had no parent. Null ones are left out.
    /// `corner` is the point that lands on the canvas's lower-left corner.
    void paint(std::initializer_list<Ref<Node>> nodes, Vec2 corner = {0, 0});
    /// Draws one node at each of the positions, all in one pass, and leaves it at the last.
    void stamp(Node& node, std::span<const Vec2> positions);
    void clear(Color color = kTransparent);

    /// An upright copy of the content.
    Image toImage();

    /// The child that shows the canvas upright. Its space is the canvas's.
    const Ref<Sprite>& picture() const { return picture_; }
    /// Stored from the bottom up: a plain sprite on it needs setFlippedY(true).
    const Ref<Texture>& texture() const { return framebuffer_->texture(); }

    /// A platform may discard what was drawn while the game is in the background, so a copy is taken
    /// on the way out and put back on return. This saves that effort.
    void stopObservingBackground();

private:
    void restoreBackup();

    std::optional<Framebuffer> framebuffer_;
    Ref<Sprite> picture_;
    Image backup_;
    Subscription onBackground_;
    Subscription onForeground_;
};

} // namespace engine

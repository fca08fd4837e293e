/*
 * Wraps a texture in a framebuffer and shows that same texture through a child sprite, so whatever
 * is painted appears without copying. Painting, clearing and reading all need the framebuffer that
 * a successful init creates. Two event subscriptions save the content to an image and paint it
 * back.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Application.h"
#include "engine/graphics/Renderer.h"

namespace engine {

bool RenderTexture::init(Size size)
{
    const auto canvas = create<Texture>(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas)
        return false;
    framebuffer_.emplace(canvas);
    clear();
    picture_ = addChild(create<Sprite>(canvas));
    picture_->setFlippedY(true);
    onBackground_ = events().subscribe(kBackgroundEvent, [this](const Event&) { backup_ = toImage(); });
    onForeground_ = events().subscribe(kForegroundEvent, [this](const Event&) { restoreBackup(); });
    return true;
}

void RenderTexture::paint(std::initializer_list<Ref<Node>> nodes, Vec2 corner)
{
    // With a corner of (100, 40), a node at (120, 40) lands at (20, 0).
    const Transform toCanvas = placement({0, 0}, corner, {1, 1}, 0);
    renderer().drawInto(*framebuffer_, [&] {
        for (const Ref<Node>& node : nodes) {
            if (node)
                node->render(renderer(), toCanvas);
        }
    });
}

void RenderTexture::stamp(Node& node, std::span<const Vec2> positions)
{
    renderer().drawInto(*framebuffer_, [&] {
        for (const Vec2 position : positions) {
            node.setPosition(position);
            // The identity as parent makes the position count in canvas coordinates.
            node.render(renderer(), Transform(1));
        }
    });
}

void RenderTexture::clear(Color color)
{
    renderer().drawInto(*framebuffer_, [&] { renderer().clear(color); });
}

Image RenderTexture::toImage()
{
    return renderer().read(*framebuffer_);
}

void RenderTexture::stopObservingBackground()
{
    onBackground_.reset();
    onForeground_.reset();
}

void RenderTexture::restoreBackup()
{
    // Moving the image out means backup_ does not hold on to the pixels after the return.
    const auto copy = create<Sprite>(create<Texture>(std::exchange(backup_, {})));
    if (!copy)
        return;
    // Sprites are anchored at their centre; this lines the copy up with the canvas's lower-left
    // corner.
    copy->setAnchor({0, 0});
    // Replaces the pixels instead of mixing them. It also makes the sprite draw its clear margin,
    // so transparent parts are restored too.
    copy->setBlend({Blend::One, Blend::Zero});
    paint({copy});
}

} // namespace engine

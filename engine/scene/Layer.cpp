/*
 * Gives layers the window's size and fills a coloured one with a single rectangle, the colour's
 * alpha serving as the node's opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/View.h"

namespace engine {

Layer::Layer()
{
    setContentSize(view().windowSize());
    setAnchor({0.5f, 0.5f});
    setIgnoresAnchorForPosition(true);
}

bool ColorLayer::init(Color color)
{
    setColor(color);
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color color, Size size)
{
    // Replaces the window's size that the constructor has set.
    setContentSize(size);
    return init(color);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    if (opacity() > 0)
        renderer.draw(toWorld, {.area = Rect::of(contentSize()), .color = color()});
}

} // namespace engine

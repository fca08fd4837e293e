#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/ResourceCache.h"

namespace engine {

Sprite::Sprite()
{
    setAnchor({0.5f, 0.5f});
}

bool Sprite::init(const std::string& path)
{
    return init(cache().texture(path));
}

bool Sprite::init(const Ref<Texture>& texture)
{
    return init(SpriteFrame::of(texture));
}

bool Sprite::init(const SpriteFrame& frame)
{
    setFrame(frame);
    return frame.texture != nullptr;
}

void Sprite::setPicture(const std::string& path)
{
    setFrame(SpriteFrame::of(cache().texture(path)));
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    frame_ = frame;
    setContentSize(frame.rect.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!frame_.texture || opacity() <= 0)
        return;
    const Quad drawn = quad();
    if (drawn.area.width > 0 && drawn.area.height > 0)
        renderer.draw(toWorld, drawn, frame_.texture, blend_, program_.get());
}

Quad Sprite::quad() const
{
    // A clear margin costs as much to draw as the picture does, so only what holds colour is drawn. A shader
    // of one's own may make something of the margin, a canvas is drawn into anywhere, and a blend that does
    // not keep what lies below writes the margin too: those get it all.
    const bool marginKeepsBelow =
        blend_.destination == Blend::One || blend_.destination == Blend::OneMinusSourceAlpha;
    if (program_ || flippedY_ || !marginKeepsBelow)
        return wholeQuad();
    return quadOf(frame_.rect.intersection(frame_.texture->inkedRect()));
}

Quad Sprite::wholeQuad() const
{
    return quadOf(frame_.rect);
}

Quad Sprite::quadOf(const Rect& part) const
{
    const Size whole = frame_.texture->size();
    const Rect& frame = frame_.rect;
    Rect texels{part.x / whole.width, part.y / whole.height, part.width / whole.width,
                part.height / whole.height};
    if (flippedY_)
        texels = {texels.x, texels.maxY(), texels.width, -texels.height};
    return {{part.x - frame.x, frame.maxY() - part.maxY(), part.width, part.height}, texels, color()};
}

Ref<Sprite> makeSprite(const std::string& path)
{
    auto sprite = create<Sprite>();
    sprite->setPicture(path);
    return sprite;
}

} // namespace engine

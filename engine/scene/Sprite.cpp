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
    if (frame_.texture && opacity() > 0)
        renderer.draw(toWorld, quad(), frame_.texture, blend_, program_.get());
}

Quad Sprite::quad() const
{
    const Size whole = frame_.texture->size();
    const Rect& part = frame_.rect;
    Rect texels{part.x / whole.width, part.y / whole.height, part.width / whole.width,
                part.height / whole.height};
    if (flippedY_)
        texels = {texels.x, texels.maxY(), texels.width, -texels.height};
    return {Rect::of(part.size()), texels, color()};
}

Ref<Sprite> makeSprite(const std::string& path)
{
    auto sprite = create<Sprite>();
    sprite->setPicture(path);
    return sprite;
}

} // namespace engine

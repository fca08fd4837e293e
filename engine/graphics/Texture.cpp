#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine {

bool Texture::init(Image image, std::string name)
{
    name_ = std::move(name);
    bool opaque = true;
    for (Color& pixel : image.pixels()) {
        if (pixel.a != 255) {
            pixel = pixel.premultiplied();
            opaque = false;
        }
    }
    opaque_ = opaque;
    return allocate(image.width(), image.height(), image.pixels().data());
}

bool Texture::init(int width, int height)
{
    return allocate(width, height, nullptr);
}

bool Texture::allocate(int width, int height, const Color* pixels)
{
    if (width <= 0 || height <= 0)
        return false;
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (width > maxSide || height > maxSide) {
        logError("a texture of %dx%d is too large %s", width, height, name_.c_str());
        return false;
    }
    width_ = width;
    height_ = height;
    setFilter(Filter::Linear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return true;
}

void Texture::setFilter(Filter filter)
{
    const GLint mode = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    bind(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

void Texture::bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, glName_.get());
}

SpriteFrame SpriteFrame::of(const Ref<Texture>& texture)
{
    return texture ? SpriteFrame{texture, Rect::of(texture->size()), texture->name()} : SpriteFrame{};
}

} // namespace engine

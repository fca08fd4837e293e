/*
 * Uploads pictures to GL with premultiplied alpha, and measures them on the way. Both init()
 * overloads end in allocate(), which checks the size and creates the storage. Filtering, wrapping
 * and upload all act on whatever texture is bound, so binding comes first.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

bool Texture::init(Image image, std::string name)
{
    name_ = std::move(name);
    const int width = image.width();
    const int height = image.height();
    bool opaque = true;
    // The bounds start inside out, so the first pixel with any alpha sets all four; if there is
    // none, right stays -1 and inked_ stays as it was.
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            Color& pixel = image.pixels()[static_cast<std::size_t>(row) * width + column];
            if (pixel.a != 255) {
                pixel = pixel.premultiplied();
                opaque = false;
            }
            if (pixel.a != 0) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    opaque_ = opaque;
    // One texel to spare on each side, for the filter to fade the edge out as it would in the whole picture.
    if (right >= 0) {
        left = std::max(left - 1, 0);
        top = std::max(top - 1, 0);
        right = std::min(right + 1, width - 1);
        bottom = std::min(bottom + 1, height - 1);
        // Right and bottom are inclusive, hence the + 1. Ink in columns 0 to 9 of 100 widens to 0
        // to 10, a width of 11.
        inked_ = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                  static_cast<float>(bottom - top + 1)};
    }
    return allocate(width, height, image.pixels().data());
}

bool Texture::init(int width, int height)
{
    // What will be drawn is not known, so the whole counts as inked and opaque_ stays false.
    inked_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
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
    // Also binds this texture, which the calls below rely on. Without clamping, ES 2.0 cannot
    // sample a texture whose sides are not powers of two.
    setFilter(Filter::Linear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return true;
}

void Texture::setFilter(Filter filter)
{
    // GL's default minifying filter needs mipmaps, and none are made here, so both filters have to
    // be set.
    const GLint mode = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    bind(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

void Texture::bind(int unit) const
{
    // The unit stays active afterwards, so later glTexParameteri and glTexImage2D calls reach this
    // texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, glName_.get());
}

SpriteFrame SpriteFrame::of(const Ref<Texture>& texture)
{
    return texture ? SpriteFrame{texture, Rect::of(texture->size()), texture->name()} : SpriteFrame{};
}

} // namespace engine

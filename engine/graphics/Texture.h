#pragma once

#include "engine/core/Census.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/graphics/GlName.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture that GL can draw, with premultiplied alpha. One texel is one point.
class Texture : public Object {
public:
    enum class Filter { Linear, Nearest };

    /// Fails for an empty image, or one that is larger than GL can hold.
    bool init(Image image, std::string name = "");
    /// A texture with undefined content, to be drawn into.
    bool init(int width, int height);

    /// The path that it was loaded by; empty for one made in memory.
    const std::string& name() const { return name_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isOpaque() const { return opaque_; }
    /// The part that holds any colour, in texels from the upper-left corner; empty for a clear picture, and
    /// the whole of one made to be drawn into.
    const Rect& inkedRect() const { return inked_; }

    void setFilter(Filter filter);
    void bind(int unit) const;
    unsigned int glName() const { return glName_.get(); }

private:
    bool allocate(int width, int height, const Color* pixels);

    GlName glName_{GlName::Kind::Texture};
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    Rect inked_;
    Census<Texture> census_;
};

/// A rectangle of a texture, in texels from its upper-left corner.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
    std::string name;

    /// The whole of a texture; an empty frame for null.
    static SpriteFrame of(const Ref<Texture>& texture);
    explicit operator bool() const { return texture != nullptr; }
};

/// Pictures that are shown one after the other.
struct Animation {
    std::vector<SpriteFrame> frames;
    float frameSeconds = 0;
    int loops = 1;
};

} // namespace engine

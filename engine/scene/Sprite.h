#pragma once

#include "engine/graphics/QuadBatch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture and has its size. It is anchored at its centre.
class Sprite : public Node {
public:
    Sprite();

    /// An empty sprite.
    bool init() { return true; }
    /// These fail when there is no picture to show.
    bool init(const std::string& path);
    bool init(const Ref<Texture>& texture);
    bool init(const SpriteFrame& frame);

    /// A picture that cannot be loaded leaves the sprite empty.
    void setPicture(const std::string& path);
    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& frame() const { return frame_; }
    const Ref<Texture>& texture() const { return frame_.texture; }
    /// The path or frame name of what it shows.
    const std::string& pictureName() const { return frame_.name; }

    /// Flips the picture only: the node's space stays as it is.
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null stands for the standard shader.
    const Ref<ShaderProgram>& program() const { return program_; }
    void setProgram(Ref<ShaderProgram> program) { program_ = std::move(program); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    /// What to draw; called only while there is a texture.
    virtual Quad quad() const;
    /// All of the frame, clear margin included.
    Quad wholeQuad() const;

private:
    /// A part of the frame, given in texels of the texture, where it stands in the sprite.
    Quad quadOf(const Rect& part) const;

    SpriteFrame frame_;
    Blend blend_;
    Ref<ShaderProgram> program_;
    bool flippedY_ = false;
};

/// Never null: where the picture is missing the sprite is empty, and the screen goes on without it.
Ref<Sprite> makeSprite(const std::string& path);

} // namespace engine

#pragma once

#include "Classes/Depends/utils/Scribble/Scribble.h"

extern const std::string ScribbleShapeShader_frag;

/// A brush engine that stays inside a shape picture, and paints over the canvas with either a target picture
/// or a flat colour. The target is read as if it shared the shape's upper-left corner.
class ScribbleShape : public Scribble {
public:
    using Scribble::Scribble;

    /// Until a target is given, dabs paint a clear colour, which leaves the canvas as it is.
    void setBrushShader() override;
    void setBrushType(BrushType type) override;

    void setTarget(const engine::Ref<engine::Sprite>& sprite) override;
    /// Red, green, blue and alpha, each from 0 to 1.
    void setTarget(const engine::Vec4& color);
    engine::Ref<engine::Sprite> getTarget() const override { return shape; }

    /// A sprite with the texture of the present shape is ignored.
    void setShape(const engine::Ref<engine::Sprite>& sprite);
    void setShapeTexture(const engine::Ref<engine::Sprite>& sprite) { setPictureUniforms("shape", sprite); }

private:
    engine::Ref<engine::Sprite> shape;
};

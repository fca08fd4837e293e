/*
 * Keeps dabs inside a shape picture and colours them from a target picture or a flat colour. A
 * uniform picks the source, and the setTarget() called last decides it. getTarget() returns the
 * shape, so dabs are placed by it and nothing is painted until setShape() has run.
 */
#include "Classes/Depends/utils/Scribble/ScribbleShape.h"

#include "Classes/Depends/utils/Scribble/BrushShader.h"

using namespace engine;

const std::string ScribbleShapeShader_frag = std::string(kBrushShaderPrelude) + R"(
uniform sampler2D s_texture_shape;
uniform vec2 v_texSize_shape;
uniform vec4 v_target_color;
uniform int v_taret_type_color;

void main()
{
    vec4 color = v_taret_type_color == 0 ? texelUnderBrush(s_texture_target, v_texSize_target) : v_target_color;
    if (isOffBrush() || texelUnderBrush(s_texture_shape, v_texSize_shape).a == 0.0)
        discard;
    gl_FragColor = dabColor(color);
}
)";

void ScribbleShape::setBrushShader()
{
    useShader(ScribbleShapeShader_frag);
    setTarget(Vec4(0, 0, 0, 0));
}

void ScribbleShape::setBrushType(BrushType type)
{
    Scribble::setBrushType(type);
    // Blends over the canvas where the base overwrites it: a fragment with alpha 0.5 keeps half of
    // what was there.
    if (type == PAINT)
        getBrush()->setBlend({Blend::One, Blend::OneMinusSourceAlpha});
}

void ScribbleShape::setTarget(const Ref<Sprite>& sprite)
{
    Scribble::setTarget(sprite);
    // Sent even when the base ignores a sprite with the same texture, so that the picture returns
    // after a flat colour.
    setUniform("v_taret_type_color", 0);
}

void ScribbleShape::setTarget(const Vec4& color)
{
    setUniform("v_target_color", color);
    setUniform("v_taret_type_color", 1);
}

void ScribbleShape::setShape(const Ref<Sprite>& sprite)
{
    if (haveSameTexture(shape, sprite))
        return;
    shape = sprite;
    setShapeTexture(shape);
}

/*
 * Paints a dab by drawing the brush sprite into a canvas with a shader that takes its colour from
 * the target picture. paint() first works out where the dab lies on the target, hands that to the
 * shader, and then draws the brush. Textures, sizes and thresholds travel as uniforms of the
 * brush's program, so a program has to be in place before any of them is set.
 */
#include "Classes/Depends/utils/Scribble/Scribble.h"

#include "Classes/Depends/utils/DabPoints.h"
#include "Classes/Depends/utils/Scribble/BrushShader.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// A discarded fragment leaves the canvas as it was. This matters for ERASE too, whose blend would
// otherwise clear the brush's whole rectangle.
const std::string ScribbleShader_frag = std::string(kBrushShaderPrelude) + R"(
void main()
{
    vec4 color = texelUnderBrush(s_texture_target, v_texSize_target);
    if (isOffBrush() || color.a < f_alpha_value_target)
        discard;
    gl_FragColor = dabColor(color);
}
)";

namespace {

constexpr float kDabsPerBrushWidth = 4;

} // namespace

void setShaderPrograms(Node& node, const Ref<ShaderProgram>& program)
{
    node.forEachInDrawingOrder([&](Node& member) {
        if (auto* sprite = dynamic_cast<Sprite*>(&member))
            sprite->setProgram(program);
    });
}

Ref<ShaderProgram> Scribble::loadShader(const std::string& fragmentSource, const std::string& key)
{
    // Never taken from the cache: uniforms belong to a program, and those of two engines must not mix.
    auto program = create<ShaderProgram>(fragmentSource);
    if (const unsigned int error = takeGlError())
        logError("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, __func__, __LINE__);
    if (program)
        cache().programs[key] = program;
    return program;
}

void Scribble::useShader(const std::string& fragmentSource)
{
    // Engines share this one key, so the cache entry is whichever program was loaded last.
    const auto program = loadShader(fragmentSource, "kScribbleShaderName");
    if (!program)
        return;
    // Must come before the setters below, because setUniform() drops a value when the brush has no
    // program.
    setShaderPrograms(*brush, program);
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0);
    setTargetSolid(true);
    setBrushTexture();
}

void Scribble::setUniform(const std::string& name, ShaderProgram::Uniform value)
{
    if (brush->program())
        brush->program()->setUniform(name, std::move(value));
}

void Scribble::setPictureUniforms(const std::string& role, const Ref<Sprite>& sprite)
{
    if (!sprite)
        return;
    setUniform("v_texSize_" + role, sprite->contentSize().toVec2());
    setUniform("s_texture_" + role, sprite->texture());
}

void Scribble::setAlphaTest(const char* uniform, float value)
{
    // NaN needs its own test, since it fails both comparisons.
    if (std::isnan(value) || value < 0 || value > 1)
        logError("Apha value must in [0.0,1.0]");
    setUniform(uniform, value);
}

void Scribble::setBrush(const Ref<Texture>& texture)
{
    brush->setFrame(SpriteFrame::of(texture));
    setBrushTexture();
}

void Scribble::setBrushTexture()
{
    setPictureUniforms("brush", brush);
}

void Scribble::setBrushType(BrushType type)
{
    // PAINT overwrites the canvas pixel with the dab's, and ERASE writes zeros.
    brushType = type;
    if (type == PAINT)
        brush->setBlend({Blend::One, Blend::Zero});
    else if (type == ERASE)
        brush->setBlend({Blend::Zero, Blend::Zero});
}

bool Scribble::haveSameTexture(const Ref<Sprite>& one, const Ref<Sprite>& other)
{
    // Null never matches, not even null, so setTarget() with a null sprite does clear the target.
    return one && other && one->texture() == other->texture();
}

void Scribble::setTarget(const Ref<Sprite>& sprite)
{
    if (haveSameTexture(target, sprite))
        return;
    target = sprite;
    setTargetTexture(target);
}

void Scribble::setTargetTexture(const Ref<Sprite>& sprite)
{
    setPictureUniforms("target", sprite);
}

void Scribble::setPaintPosition(Vec2 canvasPoint)
{
    const auto picture = getTarget();
    if (!picture)
        return;
    const Vec2 fromCentre = canvasPoint - picture->position();
    // Measures from the picture's upper-left corner to the brush's, rightwards and downwards; y is
    // subtracted because canvas y grows upwards. For a 200 by 100 picture at (150, 100), a 20 by
    // 20 brush and a dab at (160, 130), margin is (90, 40), fromCentre is (10, 30) and the shader
    // gets (100, 10).
    const Vec2 margin = picture->contentSize().centre() - brush->contentSize().centre();
    setUniform("v_texCoord_target", Vec2(margin.x + fromCentre.x, margin.y - fromCentre.y));
}

void Scribble::paint(RenderTexture& canvas, Vec2 point)
{
    if (!getTarget())
        return;
    const Vec2 canvasPoint = canvas.picture()->toLocal(point);
    setPaintPosition(canvasPoint);
    brush->setPosition(canvasPoint);
    canvas.paint({brush});
}

void Scribble::paint(RenderTexture& canvas, std::span<const Vec2> points)
{
    for (const Vec2 point : points)
        paint(canvas, point);
}

void Scribble::paint(RenderTexture& canvas, Vec2 from, Vec2 to)
{
    // A brush 30 wide at scale 1 gives 7.5, cut to 7. One 3 wide gives 0, which the maximum below
    // raises to 1 so that the dabs still advance.
    const float step = std::trunc(brush->contentSize().width / kDabsPerBrushWidth * brush->scale());
    paint(canvas, interpolate(from, to, std::max(step, 1.0f)));
}

std::vector<Vec2> Scribble::interpolate(Vec2 from, Vec2 to, float step)
{
    return dabPoints(from, to, step);
}

void Scribble::antiAliasing(RenderTexture& canvas)
{
    canvas.texture()->setFilter(Texture::Filter::Linear);
}

void Scribble::disAntiAliasing(RenderTexture& canvas)
{
    canvas.texture()->setFilter(Texture::Filter::Nearest);
}

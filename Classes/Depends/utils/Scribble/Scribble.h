#pragma once

#include "engine/scene/RenderTexture.h"

extern const std::string ScribbleShader_frag;

/// Puts a program on every sprite of a tree.
void setShaderPrograms(engine::Node& node, const engine::Ref<engine::ShaderProgram>& program);

/// The brush engine. It dabs a brush picture into a canvas; each dab either uncovers the part of a second
/// picture, the target, that lies under it, or erases what is there.
class Scribble {
public:
    enum BrushType : int { PAINT, ERASE };

    /// Call setBrushShader() and setBrushType() next.
    explicit Scribble(engine::Ref<engine::Sprite> brushSprite) : brush(std::move(brushSprite)) {}
    virtual ~Scribble() = default;

    virtual void setBrushShader() { useShader(ScribbleShader_frag); }
    /// Builds a program, and caches it under the key. Null when it does not build.
    static engine::Ref<engine::ShaderProgram> loadShader(const std::string& fragmentSource,
                                                         const std::string& key);

    // --- The brush.

    const engine::Ref<engine::Sprite>& getBrush() const { return brush; }
    void setBrush(const engine::Ref<engine::Texture>& texture);
    void setBrushTexture();
    virtual void setBrushType(BrushType type);
    /// Brush pixels paint only where their alpha is above this.
    void setBrushAlphaTestValue(float value) { setAlphaTest("f_alpha_value_brush", value); }

    // --- The target. It is centred on its position, which counts in the canvas's space.

    /// A sprite with the texture of the present target is ignored.
    virtual void setTarget(const engine::Ref<engine::Sprite>& sprite);
    /// The picture whose upper-left corner the dabs are measured from.
    virtual engine::Ref<engine::Sprite> getTarget() const { return target; }
    void setTargetTexture(const engine::Ref<engine::Sprite>& sprite);
    /// Target pixels are painted only where their alpha is at least this.
    void setTargetAlphaTestValue(float value) { setAlphaTest("f_alpha_value_target", value); }
    /// A dab that is not solid fades out towards its upper-left corner.
    void setTargetSolid(bool solid) { setUniform("v_solid_brush", solid ? 1 : 0); }

    // --- Painting, at world points. Without a target nothing happens.

    void paint(engine::RenderTexture& canvas, engine::Vec2 point);
    void paint(engine::RenderTexture& canvas, std::span<const engine::Vec2> points);
    /// Dabs a quarter of the brush's width apart, from `from` up to but short of `to`.
    void paint(engine::RenderTexture& canvas, engine::Vec2 from, engine::Vec2 to);
    static std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, float step);
    void setPaintPosition(engine::Vec2 canvasPoint);

    static void antiAliasing(engine::RenderTexture& canvas);
    static void disAntiAliasing(engine::RenderTexture& canvas);
    static void removeTargetObserver(engine::RenderTexture& canvas) { canvas.stopObservingBackground(); }

protected:
    void useShader(const std::string& fragmentSource);
    void setUniform(const std::string& name, engine::ShaderProgram::Uniform value);
    /// Hands the shader a sprite's texture and size as `s_texture_<role>` and `v_texSize_<role>`.
    void setPictureUniforms(const std::string& role, const engine::Ref<engine::Sprite>& sprite);
    static bool haveSameTexture(const engine::Ref<engine::Sprite>& one,
                                const engine::Ref<engine::Sprite>& other);

private:
    void setAlphaTest(const char* uniform, float value);

    engine::Ref<engine::Sprite> brush;
    BrushType brushType = PAINT;
    engine::Ref<engine::Sprite> target;
};

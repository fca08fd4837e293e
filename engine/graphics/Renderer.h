#pragma once

#include "engine/graphics/Framebuffer.h"
#include "engine/graphics/QuadBatch.h"

#include <functional>
#include <optional>

namespace engine {

/// Draws quads onto the screen or into a framebuffer, clipped as asked.
/// A target or a clip holds while the function given with it runs; they nest.
class Renderer {
public:
    using Drawing = std::function<void()>;

    Renderer();

    /// Clears the screen and draws a frame in design points.
    void drawOnScreen(const Drawing& drawing);
    /// Draws over what the framebuffer holds, one point to a pixel. All of it is there on return.
    void drawInto(Framebuffer& framebuffer, const Drawing& drawing);

    void clipToRect(const Rect& worldRect, const Drawing& drawing);
    /// Shows `drawing` only where `mask` draws with an alpha above the threshold.
    void clipToMask(const Drawing& mask, float alphaThreshold, const Drawing& drawing);

    /// A quad without a texture is filled with its colour. `program` replaces the standard shader.
    void draw(const Transform& transform, const Quad& quad, const Ref<Texture>& texture = nullptr,
              Blend blend = {}, const ShaderProgram* program = nullptr);
    void clear(Color color);
    /// Hands the queued quads to GL.
    void flush() { batch_.flush(); }
    long drawCalls() const { return batch_.drawCalls(); }

    /// What the screen or a framebuffer shows, as an upright image.
    Image readScreen();
    Image read(Framebuffer& framebuffer);

private:
    struct Target {
        Framebuffer* framebuffer = nullptr; ///< null for the screen
        Rect viewport;
        Rect world;
        std::optional<Rect> clip = {};
        int maskDepth = 0;
    };

    void withTarget(const Target& target, const Drawing& drawing);
    void applyTarget();
    void changeMask(const Drawing& mask, float alphaThreshold, unsigned int operation);
    Image readPixels();

    QuadBatch batch_;
    Target target_;
    Ref<ShaderProgram> texturedProgram_;
    Ref<ShaderProgram> plainProgram_;
    Ref<ShaderProgram> maskProgram_;
    bool drawingMask_ = false;
};

Renderer& renderer();

} // namespace engine

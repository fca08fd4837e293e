/*
 * Draws through one QuadBatch onto a target: the screen or a framebuffer, with its viewport, world
 * rectangle, clip and mask depth. withTarget() puts a target in place, runs the caller's function
 * and restores the outer one, so targets nest as the calls do. Quads wait in the batch, so GL
 * state that affects them may change only after a flush. Masks are counted in the stencil buffer.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/View.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kFragmentHeader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
)";

Ref<ShaderProgram> standardProgram(const std::string& body)
{
    return create<ShaderProgram>(kFragmentHeader + ("void main() {" + body + "}"));
}

/// Calls glViewport or glScissor.
void setPixelRect(PFNGLVIEWPORTPROC set, const Rect& rect)
{
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height));
}

Color unpremultiplied(Color pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // The cap is for a channel above its alpha, which additive blending can leave.
    const auto restore = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

} // namespace

Renderer::Renderer()
    : texturedProgram_(standardProgram("gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;")),
      plainProgram_(standardProgram("gl_FragColor = v_fragmentColor;")),
      maskProgram_(standardProgram(
          "if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard; gl_FragColor = vec4(0.0);"))
{
    glDisable(GL_DITHER);
}

void Renderer::drawOnScreen(const Drawing& drawing)
{
    withTarget({nullptr, view().viewport(), view().visibleRect()}, [&] {
        // glClear ignores the viewport and this target has no clip, so bars beside the picture are
        // cleared too.
        clear({0, 0, 0});
        drawing();
    });
}

void Renderer::drawInto(Framebuffer& framebuffer, const Drawing& drawing)
{
    const Rect whole = Rect::of(framebuffer.texture()->size());
    withTarget({&framebuffer, whole, whole}, drawing);
}

void Renderer::clipToRect(const Rect& worldRect, const Drawing& drawing)
{
    Target clipped = target_;
    // A nested clip can only shrink the outer one: 50..150 inside 0..100 leaves 50..100.
    clipped.clip = worldRect.intersection(target_.clip.value_or(target_.world));
    withTarget(clipped, drawing);
}

void Renderer::clipToMask(const Drawing& mask, float alphaThreshold, const Drawing& drawing)
{
    flush();
    // Only the outermost mask starts from zero; clearing for a nested one would wipe the count of
    // the masks around it.
    if (target_.maskDepth == 0) {
        if (target_.framebuffer)
            target_.framebuffer->needStencil();
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    // The stencil counts the masks that cover a pixel; it shows when all of them do.
    changeMask(mask, alphaThreshold, GL_INCR);
    Target masked = target_;
    ++masked.maskDepth;
    withTarget(masked, [&] {
        drawing();
        // A nested mask is drawn a second time to take its count back, so it must draw the same
        // both times. The outermost leaves its count to the next clear.
        if (masked.maskDepth > 1)
            changeMask(mask, alphaThreshold, GL_DECR);
    });
}

// The stencil test asks for equality with the current depth. Where quads of one mask overlap, the
// first changes the count and the others then fail the test, so a pixel moves by one at most. The
// flushes keep earlier quads out of the new operation and the mask's own quads inside it.
void Renderer::changeMask(const Drawing& mask, float alphaThreshold, unsigned int operation)
{
    flush();
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    maskProgram_->setUniform("u_threshold", alphaThreshold);
    drawingMask_ = true;
    mask();
    drawingMask_ = false;
    flush();
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::withTarget(const Target& target, const Drawing& drawing)
{
    // Has to come before applyTarget(), which binds the new framebuffer first; quads still queued
    // would land there.
    flush();
    const Target outer = std::exchange(target_, target);
    applyTarget();
    drawing();
    flush();
    target_ = outer;
    // Outside any drawing there is nothing to return to, and the next dab may want the same canvas.
    if (outer.world.width > 0)
        applyTarget();
}

void Renderer::applyTarget()
{
    if (target_.framebuffer)
        target_.framebuffer->bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    setPixelRect(glViewport, target_.viewport);

    const Rect& world = target_.world;
    // Maps the world rectangle to -1..1. For x from 100 to 500 the scale is 2 / 400 = 0.005 and
    // the offset -0.5 - 1 = -1.5, so 100 gives -1 and 500 gives 1.
    const Vec2 scale = 2.0f / world.size().toVec2();
    batch_.setProjection({scale, -world.origin() * scale - 1.0f});

    (target_.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (target_.clip) {
        const Vec2 pixelsPerPoint = target_.viewport.size().toVec2() / world.size().toVec2();
        const Transform toPixels = placement(target_.viewport.origin(), world.origin(), pixelsPerPoint, 0);
        setPixelRect(glScissor, transformed(toPixels, *target_.clip));
    }
    (target_.maskDepth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    // Set at depth 0 as well: changeMask() turns the test on itself and relies on this comparison
    // for the first mask.
    glStencilFunc(GL_EQUAL, target_.maskDepth, ~0U);
}

void Renderer::draw(const Transform& transform, const Quad& quad, const Ref<Texture>& texture, Blend blend,
                    const ShaderProgram* program)
{
    if (drawingMask_) {
        // A plain quad has no texels to test: all of it counts.
        batch_.add(transform, quad, texture, {Blend::Zero, Blend::One},
                   texture ? *maskProgram_ : *plainProgram_);
    } else if (program) {
        // Drawn at once, with the uniforms as they are now.
        batch_.add(transform, quad, texture, blend, *program);
        flush();
    } else {
        // At alpha 1 the default blend keeps nothing of the pixel below, so replacing it gives the
        // same result without blending. A custom program is left out because its alpha is not
        // known here.
        const bool coversAll = blend == Blend{} && quad.color.a == 255 && (!texture || texture->isOpaque());
        batch_.add(transform, quad, texture, coversAll ? Blend{Blend::One, Blend::Zero} : blend,
                   texture ? *texturedProgram_ : *plainProgram_);
    }
}

void Renderer::clear(Color color)
{
    flush();
    const Color stored = color.premultiplied();
    const Vec4 fractions = Vec4(stored.r, stored.g, stored.b, stored.a) / 255.0f;
    glClearColor(fractions.r, fractions.g, fractions.b, fractions.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image Renderer::readScreen()
{
    Image image;
    withTarget({nullptr, view().viewport(), view().visibleRect()}, [&] { image = readPixels(); });
    return image;
}

Image Renderer::read(Framebuffer& framebuffer)
{
    Image image;
    drawInto(framebuffer, [&] { image = readPixels(); });
    return image;
}

Image Renderer::readPixels()
{
    const glm::ivec2 origin(target_.viewport.origin());
    const glm::ivec2 size(target_.viewport.size().toVec2());
    Image image(size.x, size.y);
    std::vector<Color>& pixels = image.pixels();
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // GL returns the lowest row first, while an Image starts at the top. Of five rows, 0 and 4
    // swap, then 1 and 3, and the middle one stays.
    for (auto top = pixels.begin(), bottom = pixels.end() - size.x; top < bottom;
         top += size.x, bottom -= size.x)
        std::swap_ranges(top, top + size.x, bottom);
    std::ranges::transform(pixels, pixels.begin(), unpremultiplied);
    return image;
}

} // namespace engine

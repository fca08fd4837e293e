/*
 * Wraps a texture as a render target, attaching the texture and the stencil only when first
 * needed.
 */
#include "engine/graphics/Framebuffer.h"

#include <GLES2/gl2.h>
#include <utility>

namespace engine {

Framebuffer::Framebuffer(Ref<Texture> texture) : texture_(std::move(texture)) {}

void Framebuffer::bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, name_.get());
    // Attaching acts on the framebuffer that is bound, so it waits for the first bind.
    if (!std::exchange(attached_, true))
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
}

void Framebuffer::needStencil()
{
    if (stencil_)
        return;
    const GLuint stencil = stencil_.emplace(GlName::Kind::Renderbuffer).get();
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    // OpenGL ES 2 requires all attachments to have the same size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->width(), texture_->height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

} // namespace engine

/*
 * Creates a GL object and later deletes it by the call that suits its kind. Both ends need a
 * current context, so owners must go before the context does.
 */
#include "engine/graphics/GlName.h"

#include <GLES2/gl2.h>

namespace engine {

GlName::GlName(Kind kind) : kind_(kind)
{
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
    case Kind::VertexShader: name_ = glCreateShader(GL_VERTEX_SHADER); break;
    case Kind::FragmentShader: name_ = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
}

GlName::~GlName()
{
    // GL ignores the deletion of 0, the name that a failed creation leaves.
    switch (kind_) {
    case Kind::Texture: glDeleteTextures(1, &name_); break;
    case Kind::Buffer: glDeleteBuffers(1, &name_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::Program: glDeleteProgram(name_); break;
    // A shader still attached to a program lives on until it is detached or the program goes.
    case Kind::VertexShader:
    case Kind::FragmentShader: glDeleteShader(name_); break;
    }
}

unsigned int takeGlError()
{
    return glGetError();
}

} // namespace engine

#pragma once

namespace engine {

/// Owns the name of a GL object.
class GlName {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program, VertexShader, FragmentShader };

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    unsigned int get() const { return name_; }

private:
    Kind kind_;
    unsigned int name_ = 0;
};

/// Takes GL's pending error code; 0 when all is well.
unsigned int takeGlError();

} // namespace engine

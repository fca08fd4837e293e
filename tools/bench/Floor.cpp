/*
 * Draws a fixed load in plain GL and waits for it to finish, so that its time can serve as a
 * measure. The constructor uploads the shaders, the texture and the corners, then draws once to
 * prove that they work together. After that draw() can be repeated with no further setup, and
 * finishDrawing() holds the caller until GL is done.
 */
#include "tools/bench/Floor.h"

#include <GLES2/gl2.h>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

using engine::GlName;

namespace {

constexpr int kQuads = 4;
constexpr GLuint kCornerAttribute = 0;
constexpr std::array<GLfloat, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};
// On a little-endian machine the bytes are red 32, green 64, blue 96 and alpha 128. No colour
// exceeds alpha, as the premultiplied blending in draw() expects.
constexpr std::uint32_t kHalfTransparent = 0x80604020;

constexpr const char* kVertexSource = R"(
attribute vec2 corner;
varying vec2 texel;
void main() { texel = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); }
)";

constexpr const char* kFragmentSource = R"(
precision highp float;
varying vec2 texel;
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, texel); }
)";

void attachShader(GLuint program, GlName::Kind kind, const char* source)
{
    const GlName shader(kind);
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    // GL keeps an attached shader until the program lets go of it, so the local name may end here.
    glAttachShader(program, shader.get());
}

} // namespace

Floor::Floor(int width, int height) : width_(width), height_(height)
{
    attachShader(program_.get(), GlName::Kind::VertexShader, kVertexSource);
    attachShader(program_.get(), GlName::Kind::FragmentShader, kFragmentSource);
    glBindAttribLocation(program_.get(), kCornerAttribute, "corner");
    glLinkProgram(program_.get());

    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, kHalfTransparent);
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    // The default filter wants mipmaps. Only level 0 is uploaded, so without this line the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners.data(), GL_STATIC_DRAW);

    // A failed compile or link raises no GL error by itself, but using the program does. So one
    // draw has to come before the check.
    draw();
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("GL cannot draw the floor");
}

void Floor::draw() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(program_.get());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
    glEnableVertexAttribArray(kCornerAttribute);
    glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int quad = 0; quad < kQuads; ++quad)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void finishDrawing()
{
    glFinish();
}

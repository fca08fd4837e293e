/*
 * Turns quads into vertices and holds them until flush(), which add() calls itself when the
 * texture, blend or program changes or the batch is full. The program's uniforms are read in
 * flush(), not in add(), so a caller that changes one must flush first. The index buffer is filled
 * once and serves every batch.
 */
#include "engine/graphics/QuadBatch.h"

#include <GLES2/gl2.h>
#include <array>
#include <cstddef>

namespace engine {
namespace {

// At four vertices a quad the highest index is 4096 * 4 - 1 = 16383, which fits a GLushort.
constexpr std::size_t kMaxQuads = 4096;
// Indexed by Blend::Factor, so the order must match that enum.
constexpr std::array<GLenum, 4> kGlFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

// Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
void describeAttribute(GLuint attribute, GLint count, GLenum type, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

} // namespace

QuadBatch::QuadBatch()
{
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
        // Corners run lower left, lower right, upper left, upper right, and the two triangles
        // share the diagonal 1-2. Quad 1 gives 4, 5, 6, 6, 5, 7.
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

void QuadBatch::setProjection(const Vec4& projection)
{
    flush();
    projection_ = projection;
}

void QuadBatch::add(const Transform& transform, const Quad& quad, const Ref<Texture>& texture, Blend blend,
                    const ShaderProgram& program)
{
    if (texture != texture_ || blend != blend_ || &program != program_ || vertices_.size() == kMaxQuads * 4) {
        flush();
        texture_ = texture;
        blend_ = blend;
        program_ = &program;
    }
    // The other corners follow by adding edges. With an identity transform, an area of 30x40 at
    // (10, 20) has its corner at (10, 20, 1) and the opposite one at (40, 60, 1).
    const glm::vec3 corner = transform * glm::vec3(quad.area.origin(), 1);
    const glm::vec3 across = transform[0] * quad.area.width;
    const glm::vec3 up = transform[1] * quad.area.height;
    const Rect& texels = quad.texels;
    const Color color = quad.color.premultiplied();
    vertices_.push_back({corner, {texels.x, texels.maxY()}, color});
    vertices_.push_back({corner + across, {texels.maxX(), texels.maxY()}, color});
    vertices_.push_back({corner + up, {texels.x, texels.y}, color});
    vertices_.push_back({corner + across + up, {texels.maxX(), texels.y}, color});
}

void QuadBatch::flush()
{
    if (vertices_.empty())
        return;
    program_->use(projection_);
    if (texture_)
        texture_->bind(0);
    applyBlend();
    sendVertices();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    // With no program set, the next add() takes up its state afresh, and the batch keeps neither
    // texture nor program beyond the draw.
    texture_ = nullptr;
    program_ = nullptr;
}

void QuadBatch::applyBlend() const
{
    if (blend_ == Blend{Blend::One, Blend::Zero}) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(kGlFactors.at(blend_.source), kGlFactors.at(blend_.destination));
}

void QuadBatch::sendVertices() const
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    describeAttribute(ShaderProgram::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(ShaderProgram::kTexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texCoord));
    describeAttribute(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

} // namespace engine

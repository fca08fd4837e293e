#pragma once

#include "engine/graphics/ShaderProgram.h"

namespace engine {

/// How a drawn pixel and the pixel below it are weighted. The default lays premultiplied colour over.
struct Blend {
    enum Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

    Factor source = One;
    Factor destination = OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// One rectangle to draw.
struct Quad {
    Rect area;
    /// In fractions of the texture; y is the edge shown at the top, and a negative height flips.
    Rect texels{0, 0, 1, 1};
    Color color;
};

/// Gathers quads that look alike to GL and draws them in one call.
class QuadBatch {
public:
    QuadBatch();

    void setProjection(const Vec4& projection);
    void add(const Transform& transform, const Quad& quad, const Ref<Texture>& texture, Blend blend,
             const ShaderProgram& program);
    void flush();

    /// How many draw calls have been made so far.
    long drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        glm::vec3 position;
        Vec2 texCoord;
        Color color;
    };

    void applyBlend() const;
    void sendVertices() const;

    GlName vertexBuffer_{GlName::Kind::Buffer};
    GlName indexBuffer_{GlName::Kind::Buffer};
    std::vector<Vertex> vertices_;
    Vec4 projection_{};
    Ref<Texture> texture_;
    Blend blend_;
    const ShaderProgram* program_ = nullptr;
    long drawCalls_ = 0;
};

} // namespace engine

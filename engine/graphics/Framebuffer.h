#pragma once

#include "engine/graphics/Texture.h"

#include <optional>

namespace engine {

/// Lets GL draw into a texture. Its rows are stored from the bottom up.
class Framebuffer {
public:
    explicit Framebuffer(Ref<Texture> texture);

    const Ref<Texture>& texture() const { return texture_; }
    void bind();

    /// Most never see a clipping node, so the stencil buffer comes on demand. Call it while bound.
    void needStencil();

private:
    Ref<Texture> texture_;
    GlName name_{GlName::Kind::Framebuffer};
    bool attached_ = false;
    std::optional<GlName> stencil_;
};

} // namespace engine

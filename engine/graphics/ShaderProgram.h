#pragma once

#include "engine/graphics/Texture.h"

#include <glm/vec4.hpp>
#include <map>
#include <variant>

namespace engine {

using Vec4 = glm::vec4;

/// A fragment shader on the engine's vertex shader, with uniform values of its own.
/// The fragment stage gets `v_fragmentColor` (premultiplied), `v_texCoord` ((0, 0) is a picture's
/// upper-left corner) and the sprite's texture as `u_texture`.
class ShaderProgram : public Object {
public:
    using Uniform = std::variant<int, float, Vec2, Vec4, Ref<Texture>>;

    enum Attribute { kPosition, kTexCoord, kColor };

    /// Fails, with the compiler's message in the log, when the source does not build.
    bool init(const std::string& fragmentSource);

    /// The value holds for every later draw. A name that the shader does not use is ignored.
    void setUniform(const std::string& name, Uniform value);

    /// For the renderer: makes this the current program. `projection` is a scale and an offset.
    void use(const Vec4& projection) const;

private:
    struct Setting {
        int location = -1;
        Uniform value;
    };

    GlName program_{GlName::Kind::Program};
    int projectionLocation_ = -1;
    std::map<std::string, Setting> settings_;
};

} // namespace engine

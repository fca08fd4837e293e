/*
 * Builds a GL program from the shared vertex shader and a given fragment shader, and keeps its
 * uniform values on the CPU side. setUniform() only records a value; use() makes the program
 * current and sends every recorded value. Quads that are batched but not yet drawn therefore see
 * the latest value, not the one from when they were added.
 */
#include "engine/graphics/ShaderProgram.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// The renderer transforms vertices itself; z carries the w that gives a turning card its perspective.
constexpr const char* kVertexSource = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    gl_Position = vec4(a_position.xy * u_projection.xy + a_position.z * u_projection.zw, 0.0, a_position.z);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

/// Whether a build step succeeded; otherwise its message is logged.
bool succeeded(GLuint name, GLenum step, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC readLog)
{
    GLint value = 0;
    query(name, step, &value);
    if (value == GL_TRUE)
        return true;
    // The length counts the terminating zero, and is 0 when there is no message.
    query(name, GL_INFO_LOG_LENGTH, &value);
    std::string message(value, '\0');
    readLog(name, value, nullptr, message.data());
    logError("a shader does not build: %s", message.c_str());
    return false;
}

bool attachShader(GLuint program, GlName::Kind kind, const char* source)
{
    const GlName shader(kind);
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    // GL keeps an attached shader even after its name is deleted, so the local name need not
    // outlive this call.
    glAttachShader(program, shader.get());
    return succeeded(shader.get(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

struct UniformSender {
    GLint location;
    // A reference, because use() makes a new sender for each setting: two textures get units 1 and
    // 2 instead of sharing one.
    int& lastUnit;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Vec4& value) const { glUniform4f(location, value.x, value.y, value.z, value.w); }

    void operator()(const Ref<Texture>& texture) const
    {
        // A null texture takes no unit and leaves the sampler as it was.
        if (!texture)
            return;
        texture->bind(++lastUnit);
        glUniform1i(location, lastUnit);
    }
};

} // namespace

bool ShaderProgram::init(const std::string& fragmentSource)
{
    const GLuint program = program_.get();
    if (!attachShader(program, GlName::Kind::VertexShader, kVertexSource) ||
        !attachShader(program, GlName::Kind::FragmentShader, fragmentSource.c_str()))
        return false;
    // Locations take effect at the next link, so they are bound before it. Being the same in every
    // program, they let QuadBatch describe its vertices without asking which one is in use.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    if (!succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog))
        return false;
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
    return true;
}

void ShaderProgram::setUniform(const std::string& name, Uniform value)
{
    // The location is looked up once for each name. An unknown name gets -1, which the glUniform
    // calls ignore.
    auto [setting, isNew] = settings_.try_emplace(name);
    if (isNew)
        setting->second.location = glGetUniformLocation(program_.get(), name.c_str());
    setting->second.value = std::move(value);
}

void ShaderProgram::use(const Vec4& projection) const
{
    // Must come first, as the glUniform calls act on the current program.
    glUseProgram(program_.get());
    int lastUnit = 0; // Unit 0 is the sprite's own texture.
    UniformSender{projectionLocation_, lastUnit}(projection);
    for (const auto& [name, setting] : settings_)
        std::visit(UniformSender{setting.location, lastUnit}, setting.value);
}

} // namespace engine

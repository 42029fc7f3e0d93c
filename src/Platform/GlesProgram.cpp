/*
 * Builds a GL program from the fixed vertex stage and a shader's own Shade function, placed after
 * a prelude that declares its inputs. The constructor looks up locations and assigns texture units
 * once; afterwards Use must come before SetUniform, which acts on the current program.
 */
#include "Platform/GlesProgram.h"

#include "Engine/Base/Log.h"

namespace Keepstone
{
namespace
{

// The version directive has to be the very first text, so no line break may precede it. The
// projection's xy scales and its zw shifts.
constexpr std::string_view VertexSource = R"(#version 300 es
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexExtra;
uniform vec4 projection;
out vec2 uv;
out vec4 color;
out vec4 extra;
void main()
{
    uv = positionAndUv.zw;
    color = vertexColor;
    extra = vertexExtra;
    gl_Position = vec4(positionAndUv.xy * projection.xy + projection.zw, 0.0, 1.0);
}
)";

// With the bias a sprite is read from the nearest mipmap that is at least its size on screen, which keeps ink crisp.
constexpr std::string_view FragmentPrelude = R"(#version 300 es
precision highp float;
const float SharpeningBias = -0.45;
uniform sampler2D _MainTex;
uniform sampler2D _GlyphTex;
in vec2 uv;
in vec4 color;
in vec4 extra;
out vec4 fragment;
vec4 Shade();
void main()
{
    fragment = Shade();
}
#line 1
)";

/// Attaches the stage to the program, and returns the compiler's complaints if it failed.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    // Zeroed, so a stage that compiles returns an empty string. Longer logs are cut off at 511
    // characters.
    std::array<char, 512> complaints{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE)
        glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // GL merely marks an attached shader for deletion and frees it together with the program.
    glDeleteShader(shader);
    return complaints.data();
}

} // namespace

GlesProgram::GlesProgram(const Shader& shader) : program(glCreateProgram())
{
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, std::string(VertexSource));
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, std::string(FragmentPrelude) + shader.Source());
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes linking fail too, so this one status covers both.
    valid = linked == GL_TRUE;
    if (!valid)
    {
        Log::Error("[Render] The shader \"{}\" does not compile: {}", shader.Name(),
                   complaints.substr(0, complaints.find('\n')));
        return;
    }

    // glUniform1i writes to the current program, so this must come first. The values stay with the
    // program, and sampler units need no setting per draw.
    glUseProgram(program);
    projectionLocation = glGetUniformLocation(program, "projection");
    glUniform1i(glGetUniformLocation(program, "_MainTex"), MainUnit);
    glUniform1i(glGetUniformLocation(program, "_GlyphTex"), GlyphUnit);
    int unit = FirstCustomUnit;
    for (const Shader::Property& uniform : shader.Uniforms())
    {
        // One entry per uniform, samplers included, keeps the indices equal to those of the
        // shader's list. A uniform that the shader never reads gets -1, which GL ignores when it
        // is set.
        uniformLocations.push_back(glGetUniformLocation(program, uniform.name.c_str()));
        if (uniform.size == 0)
            glUniform1i(uniformLocations.back(), unit++);
    }
}

GlesProgram::~GlesProgram()
{
    glDeleteProgram(program);
}

void GlesProgram::Use(const Vec4& projection) const
{
    glUseProgram(program);
    glUniform4f(projectionLocation, projection.x, projection.y, projection.z, projection.w);
}

void GlesProgram::SetUniform(size_t index, int size, const Vec4& value) const
{
    constexpr std::array SettersBySize{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    const std::array numbers{value.x, value.y, value.z, value.w};
    // Size 3 picks index 2, glUniform3fv, which reads x, y and z. The size must be 1 to 4; a
    // sampler's 0 would wrap around.
    SettersBySize[static_cast<size_t>(size) - 1](uniformLocations[index], 1, numbers.data());
}

} // namespace Keepstone

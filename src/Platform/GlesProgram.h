// A shader as the graphics device runs it.
#pragma once

#include "Engine/Render/DrawList.h"

#include <GLES3/gl3.h>

namespace Keepstone
{

class GlesProgram
{
public:
    // The texture units of the samplers; a shader's own follow the built-in two.
    static constexpr int MainUnit = 0;
    static constexpr int GlyphUnit = 1;
    static constexpr int FirstCustomUnit = 2;

    /// A shader that does not compile logs why, and is not valid.
    explicit GlesProgram(const Shader& shader);
    ~GlesProgram();
    GlesProgram(const GlesProgram&) = delete;
    GlesProgram& operator=(const GlesProgram&) = delete;

    bool IsValid() const { return valid; }

    /// Makes it current. The projection holds the scale and then the offset that lead to clip space.
    void Use(const Vec4& projection) const;

    /// Sets the shader's uniform of that index, which is no sampler.
    void SetUniform(size_t index, int size, const Vec4& value) const;

private:
    GLuint program = 0;
    bool valid = false;
    GLint projectionLocation = -1;
    std::vector<GLint> uniformLocations;
};

} // namespace Keepstone

// A fragment shader, found by name: one of the two built-in ones, or the resource "Shaders/" + name.
//
// Its source is GLSL ES 3.00 that defines `vec4 Shade()` and returns a premultiplied colour. It is given `uv`, `color`
// (premultiplied; its alpha is 0 when additive), `extra` and the sampler `_MainTex`. A property reaches it in one of
// three ways, and only the last splits a batch when it changes:
//
//     #pragma tint _Color _Opacity.a        multiplied into `color`: a colour, or with ".a" a number for its alpha
//     #pragma extra _Erosion _Core.rgb      packed into `extra`, in order: a number, or with ".rgb" three of them
//     uniform float _Stage;                 also vec2, vec3, vec4 and sampler2D; one declaration a line
#pragma once

#include "Engine/Render/PropertyBlock.h"
#include "Engine/Resources/Resources.h"

namespace Keepstone
{

class Shader final : public Tracked
{
public:
    struct Property
    {
        std::string name;
        PropertyId id;
        int size; ///< The floats it takes; 0 for a sampler.
    };

    static constexpr std::string_view Extension = ".glsl";
    static Asset<Shader> Load(std::string_view path, std::string text);

    /// None when there is no such shader.
    static Asset<Shader> Find(std::string_view name);

    /// "Sprites/Default": the picture times the colour, "_Color", "_TintColor" and "_Opacity".
    static const Asset<Shader>& ForSprites();

    /// "UI/Default": pictures, solid shapes and glyphs in one batch. `extra` chooses; see InterfaceInk.
    static const Asset<Shader>& ForInterface();

    /// Throws ContentError for a declaration that it cannot serve.
    Shader(std::string shaderName, std::string text);

    const std::string& Name() const { return name; }
    const std::string& Source() const { return source; }
    const std::vector<Property>& Tints() const { return tints; }
    const std::vector<Property>& Extras() const { return extras; }
    const std::vector<Property>& Uniforms() const { return uniforms; }

private:
    void ReadDeclaration(const std::string& line);

    std::string name;
    std::string source;
    std::vector<Property> tints;
    std::vector<Property> extras;
    std::vector<Property> uniforms;
};

/// The values of a vertex's `extra` under the interface shader.
namespace InterfaceInk
{

constexpr Vec4 Picture{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Vec4 Solid{1.0f, 0.0f, 0.0f, 0.0f};

/// Covers what lies above `edge` in the glyph page's distance field: 0.5 is the outline of the glyph, and less is
/// bolder. Coverage rises over `ramp`, which should be what the field changes from one screen pixel to the next.
constexpr Vec4 Glyph(float edge, float ramp)
{
    return {2.0f, edge, ramp, 0.0f};
}

} // namespace InterfaceInk

} // namespace Keepstone

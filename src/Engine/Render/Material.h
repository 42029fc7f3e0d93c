// A shader with the values of its properties, and how its result is blended. In a document:
//
//     { "shader": "Effects/Erode", "blend": "Additive", "floats": { "_Erosion": 0 },
//       "colors": { "_Color": "#FFD080" }, "vectors": { "_Box": [1, 1, 0, 0] }, "textures": { "_Mask": "UI/Mask" } }
#pragma once

#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace Keepstone
{

enum class Blend
{
    Normal,
    Additive,
};

constexpr auto EnumNames(Blend)
{
    return std::array<std::string_view, 2>{"Normal", "Additive"};
}

/// Copy a loaded material to change it.
class Material
{
public:
    std::string name;
    Asset<Shader> shader = Shader::ForSprites(); ///< None when the named one is missing; sprites are drawn then.
    Blend blend = Blend::Normal;
    PropertyValues<16> properties;

    /// A sampler sees the texture's whole page: pass the shader the coordinates that Texture::UvAt gives.
    void SetTexture(PropertyId id, Asset<Texture> texture);
    const Texture* FindTexture(PropertyId id) const;

    void Describe(Fields& fields);

private:
    std::vector<std::pair<PropertyId, Asset<Texture>>> textures;
};

} // namespace Keepstone

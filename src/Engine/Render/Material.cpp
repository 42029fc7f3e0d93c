/*
 * Reads a material from a document and keeps its textures by property id. Describe resolves the
 * shader by name, then passes each group of named values through ReadProperties, which hashes the
 * names into ids.
 */
#include "Engine/Render/Material.h"

#include "Engine/Resources/Resources.h"

namespace Keepstone
{
namespace
{

template <typename T, typename Setter>
void ReadProperties(Fields& fields, std::string_view key, Setter set)
{
    std::map<std::string, T> values;
    fields(key, values);
    for (const auto& [name, value] : values)
        set(PropertyId(name), value);
}

} // namespace

// Removing the old entry first keeps one texture per id, so FindTexture has a single match.
void Material::SetTexture(PropertyId id, Asset<Texture> texture)
{
    std::erase_if(textures, [id](const auto& entry) { return entry.first == id; });
    textures.emplace_back(id, std::move(texture));
}

const Texture* Material::FindTexture(PropertyId id) const
{
    const auto found = std::ranges::find_if(textures, [id](const auto& entry) { return entry.first == id; });
    return found != textures.end() ? found->second.get() : nullptr;
}

void Material::Describe(Fields& fields)
{
    if (fields.Source() == nullptr)
        return;

    // Stays as it is when the document names no shader, which selects the built-in one.
    std::string shaderName = Shader::ForSprites()->Name();
    fields("name", name);
    fields("shader", shaderName);
    fields("blend", blend);
    shader = Shader::Find(shaderName);
    if (!shader)
    {
        if (const auto named = fields.Source()->Member("shader"))
            Resources::Get().WarnMissing("Shaders/" + shaderName, named->Place());
    }

    const auto set = [&](PropertyId id, const Vec4& value) {
        // Tested before storing, so that the failure is reported through the document and not as
        // SetVector's std::out_of_range. Sixteen values fit.
        if (properties.IsFull())
            fields.Source()->Fail("the material has too many properties");
        properties.SetVector(id, value);
    };
    // The groups share one set of ids: a name in both floats and vectors ends with the vector,
    // which is read later.
    ReadProperties<float>(fields, "floats", [&](PropertyId id, float value) { set(id, {value, 0.0f, 0.0f, 0.0f}); });
    ReadProperties<Color>(fields, "colors", [&](PropertyId id, Color c) { set(id, {c.r, c.g, c.b, c.a}); });
    ReadProperties<Vec4>(fields, "vectors", set);
    ReadProperties<Asset<Texture>>(fields, "textures",
                                   [this](PropertyId id, const auto& texture) { SetTexture(id, texture); });
}

} // namespace Keepstone

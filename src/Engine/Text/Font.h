// A typeface as the baker leaves it: a page of signed-distance glyphs, which stay sharp at any size.
#pragma once

#include "Engine/Render/Texture.h"

#include <unordered_map>

namespace Keepstone
{

/// Lengths are in ems, from the pen on the baseline.
struct Glyph
{
    float advance = 0.0f;
    Rect ink;           ///< Around the outline. Empty for a blank.
    TexturedRect field; ///< The distance field, which reaches beyond the ink.
};

class Font
{
public:
    static constexpr std::string_view DefaultPath = "Fonts & Materials/LiberationSans SDF";
    static constexpr std::string_view Extension = ".font";
    static Asset<Font> Load(std::string_view path, const std::string& bytes);

    /// None when the resource is missing.
    static Asset<Font> Default() { return LoadAsset<Font>(DefaultPath); }

    /// A box for a character that was not baked.
    const Glyph& GlyphOf(char32_t character) const;
    bool Has(char32_t character) const { return glyphs.contains(character); }

    const TexturePage& Page() const { return *page; }

    /// How much the field, which runs from 0 to 1, changes over an em.
    float FieldPerEm() const { return fieldPerEm; }

private:
    Asset<TexturePage> page;
    std::unordered_map<char32_t, Glyph> glyphs;
    Glyph box;
    float fieldPerEm = 0.0f;
};

} // namespace Keepstone

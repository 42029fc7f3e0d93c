/*
 * Turns a baked font record, measured in page pixels, into glyphs measured in ems and keyed by
 * character. Load checks the record, loads the page and converts each glyph against the page's
 * size. Only then can it pick out the box that GlyphOf falls back on.
 */
#include "Engine/Text/Font.h"

namespace Keepstone
{
namespace
{

constexpr char32_t BoxCharacter = U'□';

/// In pixels. The region counts from the page's top left; the bearing leads from the pen to its top left corner.
struct GlyphRecord
{
    uint32_t character = 0;
    float advance = 0.0f;
    Vec2 bearing{};
    Rect region;

    void Describe(Fields& fields)
    {
        fields("character", character);
        fields("advance", advance);
        fields("bearing", bearing);
        fields("region", region);
    }
};

struct FontRecord
{
    std::string page;
    float pixelsPerEm = 0.0f;
    float spread = 0.0f;
    std::vector<GlyphRecord> glyphs;

    void Describe(Fields& fields)
    {
        fields("page", page);
        fields("pixelsPerEm", pixelsPerEm);
        fields("spread", spread);
        fields("glyphs", glyphs);
    }
};

Glyph MakeGlyph(const GlyphRecord& record, const FontRecord& font, Vec2 pageSize)
{
    Glyph glyph{.advance = record.advance / font.pixelsPerEm};
    const Rect& region = record.region;
    // A blank keeps only its advance; its ink stays empty.
    if (region.IsEmpty())
        return glyph;

    // The bearing leads to the top left, so the bottom is one height lower: bearing (2, 40) and a
    // region of 30 by 45 span (2, -5) to (32, 40).
    const Vec2 min{record.bearing.x, record.bearing.y - region.height};
    glyph.field.area = Rect::FromMinMax(min / font.pixelsPerEm, (min + region.Size()) / font.pixelsPerEm);
    // Rows of the page count downwards and the area upwards, so the region's lower edge goes with
    // the area's minimum y.
    glyph.field.uv =
        Rect::FromMinMax(Vec2(region.x, region.YMax()) / pageSize, Vec2(region.XMax(), region.y) / pageSize);
    glyph.ink = glyph.field.area.Expanded(-font.spread / font.pixelsPerEm);
    return glyph;
}

} // namespace

Asset<Font> Font::Load(std::string_view, const std::string& bytes)
{
    const auto record = ParseRecord<FontRecord>(bytes);
    if (record.pixelsPerEm <= 0.0f || record.spread <= 0.0f)
        throw ContentError("the font has no size");

    auto font = std::make_shared<Font>();
    font->page = LoadAsset<TexturePage>(record.page);
    if (!font->page)
    {
        RequirePageFile(record.page);
        return nullptr;
    }

    // The field's 0 to 1 spans twice the spread: at 50 pixels per em and a spread of 5, it changes
    // by 5 over an em.
    font->fieldPerEm = record.pixelsPerEm / (2.0f * record.spread);
    for (const GlyphRecord& glyph : record.glyphs)
        font->glyphs[glyph.character] = MakeGlyph(glyph, record, font->page->Size());
    // Looked up once the map is filled. If no box was baked, this is an empty glyph without
    // advance.
    font->box = font->GlyphOf(BoxCharacter);
    return font;
}

const Glyph& Font::GlyphOf(char32_t character) const
{
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : box;
}

} // namespace Keepstone

// Sets a text in a box: breaks it into lines, picks its size, cuts what overflows and places every glyph.
// It needs no widget, and reuses its buffers, so one layout can serve any number of texts without allocating.
#pragma once

#include "Engine/Base/Rect.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/TextStyle.h"

#include <span>

namespace Keepstone
{

class Font;
struct Glyph;

struct PlacedGlyph
{
    const Glyph* glyph = nullptr; ///< Belongs to the font.
    Vec2 origin{};                ///< The pen's place on the baseline.
    std::optional<Color> color;   ///< From a colour tag.
};

class TextLayout
{
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// Places the glyphs in the box's own coordinates, y up. Without wrapping, a box of no size is an anchor point.
    void Arrange(std::string_view text, const Font& font, const TextStyle& style, const Rect& box);

    /// The room that the whole text needs at its largest size, when its lines may be `width` long.
    /// Leaves the last arrangement as it is.
    Vec2 Measure(std::string_view text, const Font& font, const TextStyle& style, float width = Unbounded);

    /// The glyphs that draw something, in reading order.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }

    /// None before the first arrangement. The caller keeps the font alive.
    const Font* GetFont() const { return arrangedFont; }

    /// The size in use, which auto-sizing may have chosen.
    float FontSize() const { return fontSize; }

    /// Whether any character was cut off.
    bool IsTruncated() const { return truncated; }

    /// The box around the glyphs' outlines; none when nothing is drawn.
    std::optional<Rect> InkBounds() const;

    /// The box around the glyphs' distance fields, which is what a painter draws; empty when nothing is drawn.
    const Rect& FieldBounds() const { return fieldBounds; }

private:
    struct Line
    {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f; ///< Without trailing blanks.
        bool endsInEllipsis = false;
    };

    class Pen;

    Vec2 BreakLines(const Pen& start, const TextStyle& style);
    Line FitLine(Pen pen, size_t begin, bool wrap) const;
    float ChooseSize(const Font& font, const TextStyle& style, Vec2 room);
    void CutOverflow(const Pen& start, const TextStyle& style, Vec2 room);
    void CutLine(Line& line, Pen pen, bool withEllipsis);
    void PlaceLine(const Line& line, Pen pen, Vec2 origin);
    void CenterInk(size_t firstGlyph, float center);

    std::vector<StyledCharacter> characters;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> glyphs;
    Rect fieldBounds;
    const Font* arrangedFont = nullptr;
    float fontSize = 0.0f;
    bool truncated = false;
};

} // namespace Keepstone

/*
 * Turns a text into placed glyphs in steps that depend on their order: parse into characters,
 * choose a size, break into lines, cut what overflows, then place line by line from the top.
 * Breaking, cutting and placing all measure with a Pen, which is copied for each line so that each
 * starts at x 0. Lines hold index ranges into the characters buffer, so they mean something only
 * until the next parse. Measure overwrites those two buffers but leaves the glyphs, font size and
 * bounds of the last arrangement alone.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/LineBreaking.h"

namespace Keepstone
{
namespace
{

/// In ems. The Han em square reaches 0.88 above the baseline, and lies in the middle of the line.
constexpr float LineHeight = 1.2f;
// The 0.88 above the baseline plus half of the 0.2 by which a line is taller than the em.
constexpr float BaselineDepth = 0.98f;

/// Keeps a text from wrapping in a box that was sized to it, whatever rounding has done since.
constexpr float FitTolerance = 0.01f;

/// In Chinese a blank parts two phrases, so a line ends there if it keeps this share of its length.
constexpr float ShortestLineAtBlank = 0.6f;

constexpr int AutoSizeSteps = 6;
constexpr StyledCharacter Ellipsis{U'…'};

float LineStep(const TextStyle& style, float size)
{
    return (LineHeight + style.lineSpacing / 100.0f) * size;
}

float BlockHeight(size_t lineCount, const TextStyle& style, float size)
{
    // Spacing counts between lines only: three lines at size 30 with a lineSpacing of 20 take 36 +
    // 2 * 42 = 120.
    return lineCount == 0 ? 0.0f : LineHeight * size + static_cast<float>(lineCount - 1) * LineStep(style, size);
}

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 SpareRoomBefore(TextAlignment alignment)
{
    if (alignment == TextAlignment::InkCenter)
        return {0.5f, 0.5f};
    // Relies on the first nine alignments being declared row by row: LowerCenter is 7, so (1, 2) *
    // 0.5 gives (0.5, 1).
    const int index = static_cast<int>(alignment);
    return Vec2(Vec2i(index % 3, index / 3)) * 0.5f;
}

std::optional<Rect> InkOf(std::span<const PlacedGlyph> glyphs, float size)
{
    std::optional<Rect> bounds;
    for (const PlacedGlyph& placed : glyphs)
    {
        const Vec2 min = placed.origin + placed.glyph->ink.Min() * size;
        const Vec2 max = placed.origin + placed.glyph->ink.Max() * size;
        bounds = bounds ? bounds->Including(min).Including(max) : Rect::FromMinMax(min, max);
    }
    return bounds;
}

} // namespace

/// Walks along one line.
class TextLayout::Pen
{
public:
    Pen(const Font& typeface, float fontSize, float lineLength) : font(typeface), size(fontSize), room(lineLength) {}

    /// Moves past the character, and returns its glyph and its distance from the line's start.
    PlacedGlyph Write(const StyledCharacter& character)
    {
        // A share of an unbounded line has no value, so a percentage is passed over when the room
        // is infinite.
        if (const auto& position = character.position; position && !position->isPercentage)
            x = position->amount;
        else if (position && std::isfinite(room))
            x = position->amount / 100.0f * room;

        // Any blank is as wide as a plain space, and adds to the line's width only once something
        // visible follows it.
        const bool blank = IsBlank(character.code);
        const Glyph& glyph = font.GlyphOf(blank ? U' ' : character.code);
        const PlacedGlyph placed{&glyph, {x, 0.0f}, character.color};
        x += glyph.advance * size;
        // The maximum, since a position tag can move the pen back to the left.
        if (!blank)
            width = std::max(width, x);
        return placed;
    }

    float Size() const { return size; }
    float Width() const { return width; }
    bool HasOverrun() const { return width > room + FitTolerance; }

private:
    const Font& font;
    float size;
    float room;
    float x = 0.0f;
    float width = 0.0f;
};

void TextLayout::Arrange(std::string_view text, const Font& font, const TextStyle& style, const Rect& box)
{
    ParseText(text, style.richText, characters);
    arrangedFont = &font;
    fontSize = ChooseSize(font, style, box.Size());
    const Pen pen(font, fontSize, box.width);
    // Broken again even after auto-sizing, whose last trial may have been at a size that was not
    // chosen.
    BreakLines(pen, style);
    truncated = false;
    if (style.overflow != TextOverflow::Show)
        CutOverflow(pen, style, box.Size());

    glyphs.clear();
    const Vec2 spareBefore = SpareRoomBefore(style.alignment);
    // In a box of height 100, a middle-aligned block of 40 starts 30 below the top edge. A block
    // taller than its box sticks out by the same shares.
    const float top = box.YMax() - (box.height - BlockHeight(lines.size(), style, fontSize)) * spareBefore.y;
    float baseline = top - BaselineDepth * fontSize;
    for (const Line& line : lines)
    {
        const size_t firstGlyph = glyphs.size();
        PlaceLine(line, pen, {box.x + (box.width - line.width) * spareBefore.x, baseline});
        if (style.alignment == TextAlignment::InkCenter)
            CenterInk(firstGlyph, box.Center().x);
        baseline -= LineStep(style, fontSize);
    }

    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max = -min;
    for (const PlacedGlyph& placed : glyphs)
    {
        const Rect& area = placed.glyph->field.area;
        min = {std::min(min.x, placed.origin.x + area.x * fontSize),
               std::min(min.y, placed.origin.y + area.y * fontSize)};
        max = {std::max(max.x, placed.origin.x + area.XMax() * fontSize),
               std::max(max.y, placed.origin.y + area.YMax() * fontSize)};
    }
    fieldBounds = glyphs.empty() ? Rect{} : Rect::FromMinMax(min, max);
}

Vec2 TextLayout::Measure(std::string_view text, const Font& font, const TextStyle& style, float width)
{
    ParseText(text, style.richText, characters);
    return BreakLines(Pen(font, style.autoSize ? style.autoSize->maximum : style.fontSize, width), style);
}

std::optional<Rect> TextLayout::InkBounds() const
{
    return InkOf(glyphs, fontSize);
}

/// Returns the size of the block of lines.
Vec2 TextLayout::BreakLines(const Pen& start, const TextStyle& style)
{
    lines.clear();
    float width = 0.0f;
    for (size_t next = 0; next < characters.size();)
    {
        const Line& line = lines.emplace_back(FitLine(start, next, style.wordWrap));
        width = std::max(width, line.width);
        // The newline itself belongs to no line. One at the very end of the text adds no empty
        // line after it, while two between words leave an empty line.
        next = line.end < characters.size() && characters[line.end].code == U'\n' ? line.end + 1 : line.end;
    }
    return {width, BlockHeight(lines.size(), style, start.Size())};
}

/// The longest line from `begin` that ends where a line may. A word that is longer than a line is split.
TextLayout::Line TextLayout::FitLine(Pen pen, size_t begin, bool wrap) const
{
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    std::optional<Line> atLastBlank;
    for (; line.end < characters.size() && characters[line.end].code != U'\n'; ++line.end)
    {
        const StyledCharacter& character = characters[line.end];
        // A wrapped line takes at least one character, however narrow the box, or BreakLines would
        // not move on.
        const bool mayEndHere = wrap && line.end > begin && !IsBlank(character.code);
        if (mayEndHere && CanBreakBetween(characters[line.end - 1].code, character.code))
        {
            // At this point the line still ends before the character, so its width is that of what
            // would stay.
            atLastBreak = line;
            if (IsBlank(characters[line.end - 1].code))
                atLastBlank = line;
        }
        pen.Write(character);
        if (mayEndHere && pen.HasOverrun())
        {
            // With 100 units filled, a blank at 70 ends the line, but one at 50 gives way to the
            // last place that allows a break. With no such place, the word is split before this
            // character.
            const bool blankIsNear = atLastBlank && atLastBlank->width >= line.width * ShortestLineAtBlank;
            return blankIsNear ? *atLastBlank : atLastBreak.value_or(line);
        }
        line.width = pen.Width();
    }
    return line;
}

float TextLayout::ChooseSize(const Font& font, const TextStyle& style, Vec2 room)
{
    if (!style.autoSize)
        return style.fontSize;

    const auto fits = [&](float size) {
        const Vec2 block = BreakLines(Pen(font, size, room.x), style);
        return block.x <= room.x + FitTolerance && block.y <= room.y + FitTolerance;
    };
    auto [small, large] = *style.autoSize;
    if (small >= large || fits(large))
        return large;
    // Six halvings narrow a range of 10 to 74 down to a gap of 1. The size returned has been tried
    // and fits, unless it is the minimum, which is used even if the text overflows there.
    for (int step = 0; step < AutoSizeSteps; ++step)
    {
        const float middle = (small + large) * 0.5f;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

void TextLayout::CutOverflow(const Pen& start, const TextStyle& style, Vec2 room)
{
    const bool withEllipsis = style.overflow == TextOverflow::Ellipsis;
    const size_t wholeCount = lines.size();
    while (lines.size() > 1 && BlockHeight(lines.size(), style, fontSize) > room.y + FitTolerance)
        lines.pop_back();

    for (Line& line : lines)
    {
        // The last line left is cut even if it fits, to make room for the ellipsis and to mark the
        // text as truncated.
        const bool hidesMoreLines = lines.size() < wholeCount && &line == &lines.back();
        if (hidesMoreLines || line.width > room.x + FitTolerance)
            CutLine(line, start, withEllipsis);
    }
}

void TextLayout::CutLine(Line& line, Pen pen, bool withEllipsis)
{
    // Takes a copy of the pen, so trying the ellipsis after each character does not move the real
    // one.
    const auto finished = [withEllipsis](Pen end) {
        if (withEllipsis)
            end.Write(Ellipsis);
        return end;
    };
    // Starts with no characters, so a box too narrow for the ellipsis alone still gets it.
    Line kept{line.begin, line.begin, finished(pen).Width(), withEllipsis};
    for (; kept.end < line.end; ++kept.end)
    {
        // With room for 100, characters of 15 and an ellipsis of 20, five characters are kept at
        // 95, as a sixth would reach 110.
        pen.Write(characters[kept.end]);
        const Pen end = finished(pen);
        if (end.HasOverrun())
            break;
        kept.width = end.Width();
    }
    line = kept;
    truncated = true;
}

void TextLayout::PlaceLine(const Line& line, Pen pen, Vec2 origin)
{
    const auto place = [&](const StyledCharacter& character) {
        PlacedGlyph placed = pen.Write(character);
        placed.origin += origin;
        if (!placed.glyph->ink.IsEmpty())
            glyphs.push_back(placed);
    };
    for (size_t index = line.begin; index < line.end; ++index)
        place(characters[index]);
    if (line.endsInEllipsis)
        place(Ellipsis);
}

void TextLayout::CenterInk(size_t firstGlyph, float center)
{
    const std::span<PlacedGlyph> line = std::span(glyphs).subspan(firstGlyph);
    if (const std::optional<Rect> ink = InkOf(line, fontSize))
    {
        // One shift for the whole line keeps its spacing: ink from 10 to 30 around a centre of 50
        // moves by 30.
        for (PlacedGlyph& placed : line)
            placed.origin.x += center - ink->Center().x;
    }
}

} // namespace Keepstone

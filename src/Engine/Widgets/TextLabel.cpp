/*
 * Holds a text and caches both its arranged glyphs and its measured sizes. Painting and measuring
 * first go through CurrentFont, which drops the caches when font or style differs from the one
 * last used. SetText drops them too, so a cached result belongs to the present text.
 */
#include "Engine/Widgets/TextLabel.h"

#include "Engine/Text/Font.h"
#include "Engine/Widgets/WidgetPainter.h"

#include <fmt/format.h>

namespace Keepstone
{

void TextLabel::SetText(std::string_view newText)
{
    if (text == newText)
        return;
    text = newText;
    ForgetLayout();
}

void TextLabel::PrintArguments(fmt::string_view format, fmt::format_args arguments)
{
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, arguments);
    SetText({buffer.data(), buffer.size()});
}

Vec2 TextLabel::PreferredSize(float width)
{
    // This must come before the cache is read, since it may empty it.
    const Font* current = CurrentFont();
    if (current == nullptr)
        return {};
    // Finite and unbounded widths have a slot each, so asking for one does not push out the other.
    // Only the latest finite width is remembered.
    std::optional<Measurement>& known = std::isfinite(width) ? boundedMeasurement : unboundedMeasurement;
    if (!known || known->width != width)
        known = {width, layout.Measure(text, *current, style, width)};
    return known->size;
}

float TextLabel::PreferredLength(Axis axis)
{
    // The height depends on where lines break, so it is asked for at the rect's present width.
    return axis == Horizontal ? PreferredSize().x : PreferredSize(GetRect().Width()).y;
}

void TextLabel::Paint(WidgetPainter& painter)
{
    painter.DrawText(LayoutFor(painter.placement.area), GetColor() * tint, effects);
}

const TextLayout& TextLabel::LayoutFor(const Rect& area)
{
    if (const Font* current = CurrentFont(); current != nullptr && layoutArea != area)
    {
        layout.Arrange(text, *current, style, area);
        layoutArea = area;
    }
    return layout;
}

/// Also notices a changed font or style.
const Font* TextLabel::CurrentFont()
{
    // The default is stored in the public field, so the label keeps it from then on.
    if (!font)
        font = Font::Default();
    if (font != layoutFont)
    {
        layoutFont = font;
        // Without a font LayoutFor arranges nothing and returns this empty layout, not glyphs of
        // the former font.
        layout = {};
        ForgetLayout();
    }
    if (style != layoutStyle)
    {
        layoutStyle = style;
        ForgetLayout();
    }
    return font.get();
}

void TextLabel::ForgetLayout()
{
    layoutArea.reset();
    unboundedMeasurement.reset();
    boundedMeasurement.reset();
}

void TextLabel::Describe(Fields& fields)
{
    WidgetGraphic::Describe(fields);
    style.Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("outlineWidth", effects.outlineWidth);
    fields("outlineColor", effects.outlineColor);
    fields("shadowColor", effects.shadowColor);
    fields("shadowOffset", effects.shadowOffset);
    fields("shadowDilation", effects.shadowDilation);
}

} // namespace Keepstone

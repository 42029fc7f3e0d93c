// A text on a canvas. It is laid out again only when the text, the style or the rect has changed, so setting the
// same text every frame costs one comparison.
#pragma once

#include "Engine/Text/TextEffects.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Widgets/WidgetGraphic.h"

#include <fmt/core.h>

namespace Keepstone
{

class TextLabel final : public WidgetGraphic
{
public:
    /// Change it freely; the label notices.
    TextStyle style;
    TextEffects effects;
    Asset<Font> font; ///< None: the default font.

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);

    /// Sets a formatted text without allocating.
    template <typename... Args>
    void Print(fmt::format_string<Args...> format, Args&&... args)
    {
        PrintArguments(format, fmt::make_format_args(args...));
    }

    /// The room that the text needs when its lines may be `width` long. Repeating a question is free.
    Vec2 PreferredSize(float width = TextLayout::Unbounded);

    /// The glyphs in the rect as it is now, in its coordinates.
    const TextLayout& Layout() { return LayoutFor(GetRect().LocalRect()); }

    float PreferredLength(Axis axis) override;
    void Paint(WidgetPainter& painter) override;
    void Describe(Fields& fields) override;

private:
    struct Measurement
    {
        float width = 0.0f;
        Vec2 size{};
    };

    void PrintArguments(fmt::string_view format, fmt::format_args arguments);
    const TextLayout& LayoutFor(const Rect& area);
    const Font* CurrentFont();
    void ForgetLayout();

    std::string text;
    TextLayout layout;
    TextStyle layoutStyle;
    Asset<Font> layoutFont;
    std::optional<Rect> layoutArea;
    std::optional<Measurement> unboundedMeasurement;
    std::optional<Measurement> boundedMeasurement;
};

} // namespace Keepstone

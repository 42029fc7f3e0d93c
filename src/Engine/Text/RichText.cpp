/*
 * Splits UTF-8 text into characters that each carry the colour and line position in force where
 * they stand. ParseText goes from left to right and offers the rest of the text to TagState first.
 * A tag that it accepts is swallowed and changes its state; anything it refuses is read as an
 * ordinary character. The state starts afresh with each text.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Base/Strings.h"
#include "Engine/Text/Utf8.h"

#include <array>
#include <cmath>
#include <utility>

namespace Keepstone
{
namespace
{

constexpr size_t LongestTag = 24;
constexpr size_t MaxNestedColors = 8;

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix)
{
    return tag.starts_with(prefix) ? std::optional(tag.substr(prefix.size())) : std::nullopt;
}

/// What the tags read so far ask of the characters that follow.
class TagState
{
public:
    /// Removes the tag that `text` starts with, if there is one.
    bool TakeTag(std::string_view& text)
    {
        if (text.front() != '<')
            return false;
        // The closing bracket must lie within the first 24 bytes, both brackets counted, so a
        // stray '<' costs only a short search.
        const size_t end = text.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code)
    {
        // The colour stays for later characters, but a position is handed out once, to the first
        // character after its tag.
        return {code, colorCount > 0 ? std::optional(colors[colorCount - 1]) : std::nullopt,
                std::exchange(position, std::nullopt)};
    }

private:
    bool Apply(std::string_view tag)
    {
        if (const auto value = ValueOf(tag, "color="))
            return PushColor(*value);
        if (const auto value = ValueOf(tag, "pos="))
            return MoveTo(*value);
        if (tag != "/color")
            return false;
        // A closing tag with no colour open is still swallowed.
        if (colorCount > 0)
            --colorCount;
        return true;
    }

    bool PushColor(std::string_view value)
    {
        const std::optional<Color> color = Color::Parse(value);
        if (!color || colorCount == colors.size())
            return false;
        colors[colorCount++] = *color;
        return true;
    }

    bool MoveTo(std::string_view value)
    {
        const bool isPercentage = value.ends_with('%');
        if (isPercentage)
            value.remove_suffix(1);
        const std::optional<float> amount = ParseNumber<float>(value);
        // An infinity or NaN would spread to the glyphs that follow on the line.
        if (!amount || !std::isfinite(*amount))
            return false;
        position = {*amount, isPercentage};
        return true;
    }

    std::array<Color, MaxNestedColors> colors;
    size_t colorCount = 0;
    std::optional<LinePosition> position;
};

} // namespace

void ParseText(std::string_view text, bool readTags, std::vector<StyledCharacter>& characters)
{
    characters.clear();
    TagState tags;
    while (!text.empty())
    {
        if (readTags && tags.TakeTag(text))
            continue;
        // A carriage return is dropped before Style is called, so it cannot use up a waiting
        // position.
        if (const char32_t code = TakeCharacter(text); code != U'\r')
            characters.push_back(tags.Style(code));
    }
}

} // namespace Keepstone

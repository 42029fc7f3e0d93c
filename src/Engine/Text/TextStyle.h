// How a text is set in its box.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Keepstone
{

class Fields;

enum class TextAlignment : uint8_t
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
    /// Like MiddleCenter, but centres what is drawn, so that the empty half of a closing "！" does not count.
    InkCenter,
};

constexpr auto EnumNames(TextAlignment)
{
    return std::to_array<std::string_view>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight", "InkCenter"});
}

/// What becomes of text that does not fit. The first line is drawn however low the box is.
enum class TextOverflow : uint8_t
{
    Show,
    Truncate,
    Ellipsis,
};

constexpr auto EnumNames(TextOverflow)
{
    return std::to_array<std::string_view>({"Show", "Truncate", "Ellipsis"});
}

struct FontSizeRange
{
    float minimum = 0.0f;
    float maximum = 0.0f;

    void Describe(Fields& fields);
    bool operator==(const FontSizeRange&) const = default;
};

struct TextStyle
{
    float fontSize = 36.0f; ///< Units per em.
    /// When set, replaces `fontSize` with the largest size in the range at which the whole text fits.
    std::optional<FontSizeRange> autoSize;
    float lineSpacing = 0.0f; ///< Added between lines, in hundredths of an em.
    TextAlignment alignment = TextAlignment::UpperLeft;
    TextOverflow overflow = TextOverflow::Show;
    bool wordWrap = true;
    bool richText = true;

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

} // namespace Keepstone

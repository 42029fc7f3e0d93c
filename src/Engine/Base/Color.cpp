/*
 * Reads hexadecimal colour text, telling the two accepted forms apart by length alone.
 */
#include "Engine/Base/Color.h"

#include <charconv>

namespace Keepstone
{

std::optional<Color> Color::Parse(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;

    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping early means a character that is no hex digit, as in "#12G456".
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // For "#FF000080" the shift leaves 0xFF0000, and the low byte gives 128 / 255, about 0.5.
    return hasAlpha ? FromHex(value >> 8).WithAlpha(static_cast<float>(value & 0xFF) / 255.0f) : FromHex(value);
}

} // namespace Keepstone

// Hashing, comparing and parsing text, the same on every machine.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Keepstone
{

/// FNV-1a.
constexpr uint32_t HashString(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (const char character : text)
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619u;
    return hash;
}

/// Folds ASCII letters only.
constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    constexpr auto Lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

/// Without the ASCII white space at both ends.
constexpr std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Space = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

/// None unless the whole text is one number that fits the type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace Keepstone

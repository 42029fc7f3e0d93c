// Reading UTF-8 one character at a time. Any bytes are accepted: what is not UTF-8 reads as U+FFFD.
#pragma once

#include <string_view>

namespace Keepstone
{

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeCharacter(std::string_view& text);

} // namespace Keepstone

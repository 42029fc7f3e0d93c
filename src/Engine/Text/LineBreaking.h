// Where a line of Chinese or English text may end.
#pragma once

namespace Keepstone
{

/// A blank takes room inside a line but none at its end, and draws nothing.
bool IsBlank(char32_t character);

/// Lines break after blanks and on either side of a Han character, but never before closing punctuation, after
/// opening punctuation, or inside a word or number.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace Keepstone

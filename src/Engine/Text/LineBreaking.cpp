#include "Engine/Text/LineBreaking.h"

#include <string_view>

namespace Keepstone
{
namespace
{

/// With the signs that belong to the word before them, as in "攻击+15 · 攻速".
constexpr std::u32string_view ClosingPunctuation = U"，。、；：！？）】》」』”’…％›·+/,.;:!?)]%";
constexpr std::u32string_view OpeningPunctuation = U"（【《「『“‘‹([";

/// Han characters, kana and the full-width forms: scripts that are written without spaces.
bool IsWide(char32_t character)
{
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

bool IsOneOf(char32_t character, std::u32string_view characters)
{
    return characters.find(character) != std::u32string_view::npos;
}

} // namespace

bool IsBlank(char32_t character)
{
    constexpr char32_t IdeographicSpace = 0x3000;
    return character == U' ' || character == U'\t' || character == IdeographicSpace;
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    if (IsBlank(after) || IsOneOf(after, ClosingPunctuation) || IsOneOf(before, OpeningPunctuation))
        return false;
    return IsBlank(before) || IsWide(before) || IsWide(after);
}

} // namespace Keepstone

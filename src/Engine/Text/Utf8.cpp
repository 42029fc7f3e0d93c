/*
 * Decodes one character from the front of a text, taking its length from the lead byte's leading
 * ones and six bits from each byte after it.
 */
#include "Engine/Text/Utf8.h"

#include <array>
#include <bit>

namespace Keepstone
{
namespace
{

constexpr int LongestSequence = 4;
constexpr int BitsPerContinuation = 6;
constexpr char32_t LastCharacter = 0x10FFFF;

/// The smallest character that needs a sequence of each length; anything below it is an overlong form.
constexpr std::array<char32_t, LongestSequence + 1> FirstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

bool IsSurrogate(char32_t character)
{
    return character >= 0xD800 && character <= 0xDFFF;
}

} // namespace

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > LongestSequence)
        return ReplacementCharacter;

    // Strips the length marker: E6 94 BB starts as 6, then becomes 0x194 and 0x653B.
    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken)
    {
        // The byte that breaks the sequence stays in the text, so C3 41 reads as U+FFFD and then
        // as A.
        if (text.empty() || !IsContinuation(text.front()))
            return ReplacementCharacter;
        character = character << BitsPerContinuation | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }

    const bool valid = character >= FirstOfLength[static_cast<size_t>(length)] && character <= LastCharacter &&
                       !IsSurrogate(character);
    return valid ? character : ReplacementCharacter;
}

} // namespace Keepstone

/*
 * Formats numbers by working on their decimal digits as text. The fixed, trimmed and percent forms
 * share Rounded, which takes the shortest digits, cuts or pads them, carries by hand and puts the
 * point and sign back. The shortest form leaves the digits to the fmt library and handles only
 * zero and non-finite values itself.
 */
#include "Engine/Base/Format.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <ranges>

namespace Keepstone::Format
{
namespace
{

std::string NonFinite(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value > 0.0 ? "Infinity" : "-Infinity";
}

/// The shortest digits that read back as the value, without sign or exponent.
template <typename Real>
std::string PlainDigits(Real value)
{
    std::array<char, 400> buffer; // The longest double takes 326 characters.
    const auto end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::fixed).ptr;
    return {buffer.data(), end};
}

// Carries from the right: "199" becomes "200", and "999" grows to "1000". Rounded places the point
// from the right, so the extra digit does no harm.
void AddOne(std::string& digits)
{
    for (char& digit : std::views::reverse(digits))
    {
        if (digit != '9')
        {
            ++digit;
            return;
        }
        digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// The value times ten to the power of `shift`, rounded in decimal so that no binary error can move a half.
template <typename Real>
std::string Rounded(Real value, size_t decimals, size_t shift = 0)
{
    if (!std::isfinite(value))
        return NonFinite(value);

    std::string digits = PlainDigits(value);
    // Without a point the whole text is the integer part, and the erase below removes nothing.
    const size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);

    // For 0.446 as a percentage, the digits are "0446", the point is 1 and three are kept. The '6'
    // after them rounds "044" up to "045", which is then stripped to "45".
    const size_t kept = point + shift + decimals;
    const bool roundUp = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundUp)
        AddOne(digits);

    const size_t firstNonZero = digits.find_first_not_of('0');
    // Keeps at least one digit before the point, so 0.05 with two decimals stays "0.05".
    digits.erase(0, std::min(firstNonZero, digits.size() - decimals - 1));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, 1, '.');
    // A value that rounded to nothing but zeros gets no sign: -0.001 with two decimals is "0.00".
    if (value < 0 && firstNonZero != std::string::npos)
        digits.insert(0, 1, '-');
    return digits;
}

std::string WithoutTrailingZeros(std::string text)
{
    // Without this test "100" would lose its zeros.
    if (text.find('.') != std::string::npos)
    {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

template <typename Real>
std::string RoundTrip(Real value)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    // Negative zero also equals 0, so it prints without a sign.
    return value == 0 ? "0" : fmt::format("{}", value);
}

} // namespace

// Not merged with the double version: 0.35f rounds to "0.4" with one decimal, but widened to
// double it is 0.34999999... and would give "0.3".
std::string Fixed(float value, int decimals)
{
    return Rounded(value, decimals);
}

std::string Fixed(double value, int decimals)
{
    return Rounded(value, decimals);
}

std::string Trimmed(float value, int maxDecimals)
{
    return WithoutTrailingZeros(Rounded(value, maxDecimals));
}

std::string Trimmed(double value, int maxDecimals)
{
    return WithoutTrailingZeros(Rounded(value, maxDecimals));
}

std::string Percent(float fraction)
{
    return Rounded(fraction, 0, 2) + '%';
}

std::string Percent(double fraction)
{
    return Rounded(fraction, 0, 2) + '%';
}

std::string Shortest(float value)
{
    return RoundTrip(value);
}

std::string Shortest(double value)
{
    return RoundTrip(value);
}

std::string Padded(int64_t value, int digits)
{
    // The width counts the sign, so -3 with 2 digits needs a width of 3.
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::string_view Bool(bool value)
{
    return value ? "True" : "False";
}

std::string Position(const Vec3& position)
{
    return fmt::format("({}, {}, {})", Fixed(position.x, 2), Fixed(position.y, 2), Fixed(position.z, 2));
}

} // namespace Keepstone::Format

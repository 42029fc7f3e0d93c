// A colour with straight alpha. Channels above 1 are allowed and reach the shader.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Keepstone
{

// Plain arithmetic on four floats: nothing here clamps, so sums may pass 1 and differences may
// fall below 0.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Black with no opacity, so adding it to a colour changes nothing.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Expects 0 to 255 for each channel and does not mask: 255 becomes 1.0, while 510 would become
    // 2.0.
    static constexpr Color FromBytes(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha = 255)
    {
        return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f,
                static_cast<float>(alpha) / 255.0f};
    }

    /// From 0xRRGGBB, opaque.
    static constexpr Color FromHex(uint32_t rgb) { return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    // Replaces the alpha, where Faded scales it: at alpha 0.5, WithAlpha(0.5) keeps 0.5 and
    // Faded(0.5) gives 0.25.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    // Alpha takes part too, so the difference of two opaque colours has alpha 0.
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Keepstone

// The one random generator (SplitMix64). A seed gives the same draws with every compiler and library.
// Draw one value a statement: the order in which arguments are evaluated is not fixed.
#pragma once

#include <cstdint>

namespace Keepstone
{

class Random
{
public:
    constexpr Random() = default;
    constexpr explicit Random(int64_t seed) : state(static_cast<uint64_t>(seed)) {}

    /// A stream that differs at every call.
    static Random Unseeded();

    constexpr uint64_t NextBits()
    {
        uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// In [0, 1).
    constexpr double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

    /// In [0, 1).
    constexpr float NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

    /// In [0, count); 0 when the count is not positive. Always takes one draw.
    constexpr int NextInt(int count)
    {
        const uint64_t bits = NextBits() >> 32;
        return count > 0 ? static_cast<int>(bits * static_cast<uint64_t>(count) >> 32) : 0;
    }

    /// In [min, maxExclusive).
    constexpr int Range(int min, int maxExclusive) { return min + NextInt(maxExclusive - min); }
    constexpr float Range(float min, float max) { return min + (max - min) * NextFloat(); }

    constexpr bool operator==(const Random&) const = default;

private:
    uint64_t state = 0;
};

} // namespace Keepstone

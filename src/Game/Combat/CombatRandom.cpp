/*
 * Draws all its samples from one file-wide stream, which Reset restarts from a seed; the same seed
 * and the same calls give the same results.
 */
#include "Game/Combat/CombatRandom.h"

#include "Engine/Base/Random.h"

#include <algorithm>
#include <cstdint>

namespace Keepstone::CombatRandom
{
namespace
{

constinit Random stream;
constinit int lastSeed = 0;

} // namespace

int Seed()
{
    return lastSeed;
}

void Reset(int seed)
{
    lastSeed = seed;
    stream = Random(seed);
}

float Value()
{
    return static_cast<float>(stream.NextDouble());
}

int Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Computed in double because the width can exceed an int: the full int range spans 4294967295.
    const double width = static_cast<double>(maxExclusive) - minInclusive;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(stream.NextDouble() * width));
}

float Range(float minInclusive, float maxExclusive)
{
    return (maxExclusive - minInclusive) * Value() + minInclusive;
}

bool Roll(float chance)
{
    // A chance above 1 is capped but still draws a sample, so the stream advances.
    return chance > 0.0f && Value() < std::min(chance, 1.0f);
}

} // namespace Keepstone::CombatRandom

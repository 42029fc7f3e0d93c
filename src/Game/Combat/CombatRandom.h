// The stream behind every combat roll. It is reseeded with the run seed, so the order of the draws is part of the
// rules: presentation must never draw from it.
#pragma once

namespace Keepstone::CombatRandom
{

/// The seed of the last reset; 0 before the first.
int Seed();

void Reset(int seed);

/// A sample in [0, 1]: the largest samples round up to 1 in single precision.
float Value();

/// Draws nothing when the range is empty.
int Range(int minInclusive, int maxExclusive);

float Range(float minInclusive, float maxExclusive);

/// Succeeds with the given chance. A chance of 0 or less draws nothing.
bool Roll(float chance);

} // namespace Keepstone::CombatRandom

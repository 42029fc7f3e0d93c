// The runes that a hero's grimoires have stored, and the bonus they give its next active skill.
#pragma once

#include <cstdint>
#include <string>

namespace Keepstone
{

class ArtifactArena;
class ArtifactContext;
class HeroUnit;

namespace ArtifactRunes
{

/// The largest damage bonus of one cast. Potency beyond it is lost.
inline constexpr float MaxPower = 1.5f;

/// Spends every rune that is older than the cast. Returns the cast's damage bonus.
float Consume(ArtifactArena& arena, ArtifactContext& context, HeroUnit& hero, std::int64_t activeSerial);

std::string Summarize(const ArtifactContext& context, const HeroUnit& hero);

} // namespace ArtifactRunes
} // namespace Keepstone

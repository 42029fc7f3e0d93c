// The looks that a projectile can have. Gameplay chooses one and never depends on it.
#pragma once

#include <array>
#include <string_view>

namespace Keepstone
{

class HeroUnit;
enum class CombatDamageKind : int;

enum class RangedProjectileStyle
{
    PhantomArrow,
    RicochetArrow,
    VeraShot,
    FireBolt,
    IceShard,
    ThunderBolt,
    RicochetStorm,
    PiercingSnipe,
    ChaseArrow,
    ChainLightning,
};

/// Also the names in the effects' template paths.
constexpr std::array<std::string_view, 10> EnumNames(RangedProjectileStyle)
{
    return {"PhantomArrow", "RicochetArrow", "VeraShot",      "FireBolt",   "IceShard",
            "ThunderBolt",  "RicochetStorm", "PiercingSnipe", "ChaseArrow", "ChainLightning"};
}

/// The look of a hit of this kind from this hero, which may be null.
RangedProjectileStyle ResolveProjectileStyle(const HeroUnit* hero, CombatDamageKind kind);

} // namespace Keepstone

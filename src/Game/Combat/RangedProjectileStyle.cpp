/*
 * Maps a hero and a damage kind to a projectile's look, with PhantomArrow for whatever has no look
 * of its own.
 */
#include "Game/Combat/RangedProjectileStyle.h"

#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{

RangedProjectileStyle ResolveProjectileStyle(const HeroUnit* hero, CombatDamageKind kind)
{
    using enum RangedProjectileStyle;
    // Tested before the hero, so a chase hit looks the same from every hero and even without one.
    if (kind == CombatDamageKind::Chase)
        return ChaseArrow;
    if (!hero || !hero->def)
        return PhantomArrow;

    switch (hero->def->heroType)
    {
    case HeroType::RicochetArcher:
        return kind == CombatDamageKind::Active ? RicochetStorm : RicochetArrow;
    case HeroType::Vera:
        return VeraShot;
    case HeroType::FireMage:
        return FireBolt;
    case HeroType::IceMage:
        return IceShard;
    case HeroType::ThunderMage:
        return ThunderBolt;
    default:
        return PhantomArrow;
    }
}

} // namespace Keepstone

// Carries one hit to one enemy. It homes on its target and hands the hit back to its hero on arrival, or deals the
// damage itself when the hero is gone. This is gameplay: it flies the same with any look or none.
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Combat/BasicHit.h"
#include "Game/Combat/Chain.h"
#include "Game/Combat/RangedProjectileStyle.h"

#include <string_view>

namespace Keepstone
{

class GameManager;
class ProjectileFlight;

/// A kind of projectile object. Its sprite shows only when there is no flight effect.
struct ProjectileCarrier
{
    std::string_view objectName;
    std::string_view spriteName;
    float scale;
    /// World units a second.
    float speed;
};

namespace ProjectileCarriers
{
inline constexpr ProjectileCarrier Arrow{"HeroDamageProjectile", "projectile", 0.5f, 14.0f};
inline constexpr ProjectileCarrier Fireball{"HeroDamageProjectile", "fireball", 0.5f, 14.0f};
inline constexpr ProjectileCarrier ChainBounce{"HeroChainProjectile", "projectile", 0.5f, 14.0f};
inline constexpr ProjectileCarrier ExtraAttack{"HeroExtraAttackProjectile", "projectile", 0.5f, 14.0f};
inline constexpr ProjectileCarrier RicochetStorm{"HeroSkillDamageProjectile", "projectile", 0.7f, 16.0f};
} // namespace ProjectileCarriers

class HeroBasicProjectileVfx final : public Component
{
public:
    /// Makes a projectile and launches it. Without a target it flies to the fallback destination and deals nothing.
    static HeroBasicProjectileVfx& Spawn(const ProjectileCarrier& carrier, HeroUnit* owner, EnemyUnit* target,
                                         Vec3 from, Vec3 fallbackDestination, BasicHit hit);

    /// Sends the hit on through the rest of a chain whose first link is this projectile's target. Every bounce deals
    /// the same damage without on-hit effects, and goes on past dead links and after the hero has been sold.
    void BounceAlong(ChainPtr chain, const ProjectileCarrier& carrier, CombatDamageKind kind);

private:
    struct Shot
    {
        Handle<HeroUnit> owner;
        Handle<EnemyUnit> target;
        /// Follows the target for as long as that exists.
        Vec3 destination{};
        BasicHit hit;
        RangedProjectileStyle style = RangedProjectileStyle::PhantomArrow;
    };

    struct Bounces
    {
        ChainPtr chain;
        std::size_t nextLink = 0;
        ProjectileCarrier carrier{};
        CombatDamageKind kind = CombatDamageKind::Ricochet;
    };

    static HeroBasicProjectileVfx& Launch(const ProjectileCarrier& carrier, Vec3 from, Shot shot);

    void OnFrame() override;
    void Land(GameManager& run, EnemyUnit& enemy);
    void LaunchNextBounce();

    Shot shot;
    Bounces bounces;
    float speed = 0.0f;
    Handle<ProjectileFlight> presentation;
};

} // namespace Keepstone

/*
 * Turns one cast into damage, status effects and visuals. The constructor fixes the numbers that
 * the skills share, spending the runes as it does so, and Resolve picks the one method for the
 * hero's kind of skill. Some skills strike the candidates at once, while others launch a
 * projectile or start a lasting effect in HeroSkills that carries the cast's source onward. Rolls
 * start from the stats captured at construction.
 */
#include "Game/Heroes/Skills/SkillCast.h"

#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Combat/HeroBasicProjectileVfx.h"
#include "Game/Combat/HeroSkillProjectileVfx.h"
#include "Game/Heroes/HeroHits.h"
#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

constexpr float DamagePerTier = 0.15f;

// A skill with no radius of its own uses the hero's attack range.
float SkillRadius(const HeroUnit& hero)
{
    const float radius = hero.def->activeSkill.radius;
    return radius > 0.0f ? radius : hero.stats->range;
}

} // namespace

// A skill centred on the hero must not count enemies outside its circle, even if the hero could
// attack them. Other skills use the larger of range and radius: range 6 and radius 2 give 6, but
// an Earthquake with these numbers searches only 2.
float SkillCast::SearchRadius(const HeroUnit& hero)
{
    using enum HeroActiveKind;
    const HeroActiveKind kind = hero.def->activeKind;
    const bool surroundsHero = kind == BladeStorm || kind == Earthquake || kind == FrostNova;
    return surroundsHero ? SkillRadius(hero) : std::max(hero.stats->range, SkillRadius(hero));
}

// The members are initialised in the order of their declaration, which matters here: the runes
// need the source's cast id, and the multiplier needs the runes and the tier. Three targets at
// tier 3 become 3 + 2 = 5. A rune power of 0.5, a skill multiplier of 2, a stat multiplier of 1
// and tier 3 give 1.5 * 2 * 1 * 1.3 = 3.9.
SkillCast::SkillCast(HeroUnit& hero, GameManager& run, std::span<EnemyUnit* const> candidates)
    : hero(hero),
      run(run),
      candidates(candidates),
      skill(hero.def->activeSkill),
      preBuffStats(hero.stats),
      source(CombatDamageSource::Capture(&hero, CombatDamageKind::Active)),
      runePower(run.Artifacts().ConsumeRunes(&hero, source.CastId)),
      radius(SkillRadius(hero)),
      tier(hero.SkillTier()),
      maxTargets(std::max(SaturatingAdd(skill.targetCount, tier - 1), 1)),
      multiplier((1.0f + runePower) * skill.damageMultiplier * preBuffStats->skillDamageMultiplier *
                 (1.0f + DamagePerTier * static_cast<float>(tier - 1)))
{
}

void SkillCast::Resolve()
{
    switch (hero.def->activeKind)
    {
    case HeroActiveKind::PhantomStorm:
        return CastPhantomStorm();
    case HeroActiveKind::RicochetStorm:
        return CastRicochetStorm();
    case HeroActiveKind::PiercingSnipe:
        return CastPiercingSnipe();
    case HeroActiveKind::BladeStorm:
        return CastBladeStorm();
    case HeroActiveKind::SwordSoulAwakening:
        return CastSwordSoulAwakening();
    case HeroActiveKind::Earthquake:
        return CastEarthquake();
    case HeroActiveKind::FlameStorm:
        return CastFlameStorm();
    case HeroActiveKind::FrostNova:
        return CastFrostNova();
    case HeroActiveKind::Thunderfall:
        return CastThunderfall();
    case HeroActiveKind::FlowingSlash:
        return CastFlowingSlash();
    }
}

void SkillCast::CastPhantomStorm()
{
    constexpr float DefaultDuration = 4.0f;
    hero.Skills().arrowRain.Begin(NearestTargetPosition(), radius, DurationOr(DefaultDuration), RollSkillDamage(),
                                  source);
}

void SkillCast::CastRicochetStorm()
{
    EnemyUnit* first = HeroTargeting::FindNearestTarget(candidates, hero.Position());
    if (!first)
        return;

    const ChainPtr chain =
        HeroTargeting(hero, run).BuildChain(*first, maxTargets, std::max(radius, HeroTargeting::ChainJumpRange));
    // Rolled once, so the projectile carries a single damage and critical result.
    const DamageRoll roll = RollSkillDamage();
    const BasicHit hit{roll.damage, roll.critical, false, source, nullptr};
    const ProjectileCarrier& carrier = ProjectileCarriers::RicochetStorm;
    HeroBasicProjectileVfx::Spawn(carrier, &hero, first, hero.Position(), first->Position(), hit)
        .BounceAlong(chain, carrier, source.Kind);
    PlayEffect(first->Position());
}

void SkillCast::CastPiercingSnipe()
{
    constexpr float Speed = 18.0f;
    constexpr float PointBlankDistanceSquared = 1e-4f;
    constexpr float MinWidth = 0.35f;
    constexpr float WidthPerTier = 0.08f;
    constexpr float MinHitRadius = 0.18f;
    constexpr float FallbackScale = 0.8f;

    const EnemyUnit* target = HeroTargeting::FindHighestHealthTarget(candidates);
    if (!target)
        return;

    const Vec3 from = hero.Position();
    Vec2 aim(target->Position() - from);
    // An enemy almost on top of the hero gives no usable direction to normalise, so the shot then
    // goes along positive x.
    if (LengthSquared(aim) <= PointBlankDistanceSquared)
        aim = {1.0f, 0.0f};
    // The shot flies at least the hero's full range, so it can pass through its target: with range
    // 5 and an enemy at 3, it ends 5 away.
    const Vec3 to = from + Vec3(Normalized(aim) * std::max(Length(aim), preBuffStats->range), 0.0f);
    const float width = std::max(radius, MinWidth) + WidthPerTier * static_cast<float>(tier - 1);
    const DamageRoll roll = RollSkillDamage();

    auto& shot = SceneObject::Create("VeraPiercingProjectile").Add<HeroSkillProjectileVfx>();
    // Half the width is the hit radius, with a floor. A radius of 0.2 at tier 1 is widened to
    // 0.35, whose half, 0.175, is raised to 0.18.
    shot.Launch(from, to, Speed, &hero, roll.damage, std::max(0.5f * width, MinHitRadius), source, roll.critical);
    if (!shot.HasParticlePresentation())
        Presentation::Heroes().Projectile({from, to, "fireball", false, FallbackScale, Speed});
}

void SkillCast::CastBladeStorm()
{
    constexpr float DefaultDuration = 3.0f;
    hero.Skills().bladeStorm.Begin(radius, DurationOr(DefaultDuration), RollSkillDamage(), maxTargets, source);
}

void SkillCast::CastSwordSoulAwakening()
{
    constexpr float MinDuration = 1.0f;
    constexpr float FallbackScale = 1.4f;

    // Awaken recalculates the hero's stats, so the swords are given the stats from before it.
    run.Artifacts().SubmitRuneSwords(&hero, source.CastId, runePower, preBuffStats);
    // Each tier above the first adds one second: a duration of 5 at tier 3 lasts 7.
    hero.Skills().Awaken(std::max(skill.duration + static_cast<float>(tier - 1), MinDuration));
    if (!PlayEffect(hero.Position()))
        Presentation::Heroes().Slash(hero.Position(), FallbackScale);
}

void SkillCast::CastEarthquake()
{
    constexpr float Stun = 0.6f;
    constexpr float StunPerTier = 0.1f;
    constexpr float Slow = 0.25f;
    constexpr float AftershockFactor = 0.12f;
    constexpr float MinAftermath = 1.0f;
    constexpr float FallbackScale = 1.8f;

    const float aftermath = std::max(skill.duration, MinAftermath);
    // Built from the attack and the stat multiplier alone; runes, tier and the skill's own
    // multiplier do not raise it. An attack of 100 and a multiplier of 1.5 give 18.
    const float aftershockDps = preBuffStats->damage * AftershockFactor * preBuffStats->skillDamageMultiplier;
    for (EnemyUnit* enemy : candidates)
    {
        Strike(*enemy);
        enemy->ApplyStun(Stun + StunPerTier * static_cast<float>(tier));
        enemy->ApplySlow(Slow, aftermath, SlowSourceId::OfEarthquake(hero.stableHeroId, source.CastId));
        enemy->ApplyBurn(aftershockDps, aftermath, source.WithKind(CombatDamageKind::Aftershock));
    }
    PlayEffectOrExplosion(hero.Position(), FallbackScale);
}

void SkillCast::CastFlameStorm()
{
    constexpr float PassiveBurnFactor = 2.0f;
    constexpr float MinBurnOfAttack = 0.2f;
    constexpr float FallbackScale = 1.9f;

    const HeroStats& stats = *preBuffStats;
    // The attack sets a floor for heroes with a weak passive burn or none. With attack 100, a
    // passive burn of 5 and a stat multiplier of 1, the larger of 10 and 20 is taken; a rune power
    // of 0.5 makes it 30.
    const float burnDps = (1.0f + runePower) * stats.skillDamageMultiplier *
                          std::max(PassiveBurnFactor * stats.burnDamagePerSecond, MinBurnOfAttack * stats.damage);
    const Vec3 center = NearestTargetPosition();
    hero.Skills().flameStorm.Begin(center, radius, skill.duration, RollSkillDamage(), burnDps, source);
    PlayEffectOrExplosion(center, FallbackScale);
}

void SkillCast::CastFrostNova()
{
    constexpr float MinFreeze = 0.8f;
    constexpr float FallbackScale = 1.7f;

    for (EnemyUnit* enemy : candidates)
    {
        Strike(*enemy);
        enemy->ApplyFreeze(std::max(skill.duration, MinFreeze));
    }
    PlayEffectOrExplosion(hero.Position(), FallbackScale);
}

void SkillCast::CastThunderfall()
{
    constexpr float DamagePerStaticMark = 0.25f;
    constexpr Vec3 FallbackHeight{0.0f, 2.0f, 0.0f};
    constexpr float FallbackScale = 0.5f;

    // Takes the candidates in the order of the list, and no more than it holds.
    for (EnemyUnit* enemy : candidates.first(std::min(candidates.size(), static_cast<std::size_t>(maxTargets))))
    {
        // Read before the strike, so the effect's place does not depend on the enemy's state after
        // the damage.
        const Vec3 position = enemy->Position();
        // The marks are used up before the damage lands; three of them give a factor of 1.75.
        Strike(*enemy, 1.0f + DamagePerStaticMark * static_cast<float>(enemy->ConsumeStaticMarks()));
        if (!PlayEffect(position))
            Presentation::Heroes().Projectile(
                {.from = position + FallbackHeight, .to = position, .scale = FallbackScale});
    }
}

void SkillCast::CastFlowingSlash()
{
    constexpr float DefaultDuration = 1.2f;
    // Passes the damage unrolled, because the slash rolls for each strike.
    hero.Skills().flowingSlash.Begin(run, hero.Hits().LastBasicTarget(), DurationOr(DefaultDuration),
                                     multiplier * preBuffStats->damage, source, preBuffStats);
}

DamageRoll SkillCast::RollSkillDamage(float factor) const
{
    // The base damage comes from the captured stats, while the roll is given the hero's current
    // ones, together with the passive's critical chance at this tier.
    return HeroStatRules::RollDamage(factor * multiplier * preBuffStats->damage, *hero.stats,
                                     HeroStatRules::PassiveCritChance(hero.def->passiveKind, tier));
}

void SkillCast::Strike(EnemyUnit& enemy, float factor) const
{
    const DamageRoll roll = RollSkillDamage(factor);
    enemy.TakeDamage(roll.damage, source, false, roll.critical);
}

Vec3 SkillCast::NearestTargetPosition() const
{
    const EnemyUnit* nearest = HeroTargeting::FindNearestTarget(candidates, hero.Position());
    // The list may be empty when a cast is allowed without targets.
    return nearest ? nearest->Position() : hero.Position();
}

bool SkillCast::PlayEffect(Vec3 position) const
{
    return Presentation::Heroes().PlaySkill(hero.def->activeKind, hero, position);
}

void SkillCast::PlayEffectOrExplosion(Vec3 position, float explosionScale) const
{
    if (!PlayEffect(position))
        Presentation::Heroes().Explosion(position, explosionScale);
}

} // namespace Keepstone

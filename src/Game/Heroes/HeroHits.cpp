/*
 * Resolves a hero's hits: it checks that the target may be struck, shows the attack, deals the
 * damage and, for a primary hit of a deployed hero, runs the follow-up effects. ResolveBasicHit is
 * the centre; it packs the run, enemy, source, stats and impact point into a Landing that each
 * follow-up reads. Hits that are not primary leave after their damage, which keeps follow-ups from
 * setting off further follow-ups. Every random roll comes from a shared stream, so neither the
 * order of the steps nor the early returns before a roll can change without changing later
 * results.
 */
#include "Game/Heroes/HeroHits.h"

#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Combat/CombatRandom.h"
#include "Game/Combat/HeroBasicProjectileVfx.h"
#include "Game/Heroes/HeroStatRules.h"
#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

namespace Keepstone
{
namespace
{

constexpr float SlashScale = 0.9f;

// The bonus counts tiers above the first, so tier 1 marks with a chance of 0.25 and tier 3 with
// 0.25 + 0.05 * 2 = 0.35.
constexpr float StaticMarkChance = 0.25f;
constexpr float StaticMarkChancePerTier = 0.05f;
constexpr int ColdStacksToFreeze = 4;
// Unlike the mark chance, the freeze adds its bonus for the first tier too: 0.8 + 0.15 = 0.95 at
// tier 1 and 1.1 at tier 2.
constexpr float FreezeDuration = 0.8f;
constexpr float FreezeDurationPerTier = 0.15f;

constexpr float LightningDamageFactor = 0.5f;
constexpr float LightningScale = 0.7f;
constexpr float LightningSpeed = 20.0f;

} // namespace

bool HeroHits::IsMeleeHero() const
{
    using enum HeroType;
    return hero.def &&
           (hero.def->heroType == SwordSaint || hero.def->heroType == SwordSoul || hero.def->heroType == Earthshaker);
}

bool HeroHits::ShootsFireballs() const
{
    return hero.def && (hero.def->heroType == HeroType::Vera || hero.def->heroType == HeroType::FireMage);
}

EnemyUnit* HeroHits::LastBasicTarget() const
{
    return lastBasicTarget.Get();
}

void HeroHits::ResolveBasicHit(EnemyUnit* enemy, const BasicHit& hit, std::optional<Vec3> visualOrigin)
{
    GameManager* run = GameManager::Instance();
    if (!run || !hero.stats || !run->IsDamageTargetLegal(hit.source, enemy) || !enemy->Object().IsActiveInHierarchy())
        return;

    // Decided before the damage, so that the whole hit follows one answer even if the damage
    // changes the run.
    const bool runsEffects = hit.IsPrimaryBasic() && run->IsHeroDeployed(&hero);
    // Artifacts are captured while the enemy is still as the hit found it, and executed only after
    // the splash. The pointer is null for a hit without effects.
    const ArtifactAttackPtr procs = runsEffects ? run->Artifacts().CaptureMainHit(&hero, enemy) : nullptr;
    if (visualOrigin)
        PlayAttackVisual(*enemy, *visualOrigin);
    // Split, chase and other secondary hits end here and leave the last basic target as it was.
    if (!hit.IsPrimaryBasic())
    {
        enemy->TakeDamage(hit.damage, hit.source, false, hit.isCritical);
        return;
    }

    // Remembered even for a hero that is no longer deployed, since this comes before the check for
    // effects.
    lastBasicTarget = enemy;
    // Stats from the moment of release win over the present ones, so an upgrade during flight does
    // not alter the hit. This local pointer must outlive the Landing, which only refers to it.
    const HeroStatsPtr stats = hit.releaseStats ? hit.releaseStats : hero.stats;
    // The position is copied now, so splash and lightning start from the point of impact whatever
    // the damage does to the enemy.
    const Landing landing{*run, *enemy, hit.source, stats, enemy->Position()};
    const DamageResult result =
        enemy->TakeBasicDamage(hit.damage, stats->fixedMainHitBonus, hit.source, hit.isCritical);
    if (!runsEffects)
        return;

    QueueLightChase(landing);
    ApplyStatuses(landing);
    // Splash scales with the base share of the damage, while lightning below scales with what was
    // dealt.
    TriggerSplash(landing, result.baseShare);
    run->Artifacts().ExecuteMainHit(procs);
    TryProcExtraAttack(landing);
    TryProcChainLightning(landing, result.dealt);
}

void HeroHits::HitEnemy(EnemyUnit* enemy, float damage, bool applyPrimaryEffects, bool isCritical,
                        std::optional<Vec3> visualOrigin)
{
    // The same flag sets both the source's kind and whether the on-hit chain runs, so the two
    // cannot disagree.
    const CombatDamageKind kind = applyPrimaryEffects ? CombatDamageKind::Basic : CombatDamageKind::Split;
    ResolveBasicHit(enemy,
                    {damage, isCritical, applyPrimaryEffects, CombatDamageSource::Capture(&hero, kind), hero.stats},
                    visualOrigin);
}

void HeroHits::DamageSeveral(std::span<EnemyUnit* const> targets, int limit, float damage,
                             const CombatDamageSource& source)
{
    for (EnemyUnit* target : targets)
    {
        if (!target)
            continue;
        // The limit is counted after the null check, so gaps cost nothing: a limit of 2 on null,
        // A, B, C hits A and B. A limit of zero or less hits nobody.
        if (limit-- <= 0)
            return;
        PlayAttackVisual(*target, hero.Position());
        target->TakeDamage(damage, source);
    }
}

void HeroHits::PlayAttackVisual(const EnemyUnit& enemy, Vec3 origin) const
{
    if (IsMeleeHero())
    {
        Presentation::Heroes().Slash(enemy.Position(), SlashScale);
        return;
    }
    const ProjectileCarrier& look = ShootsFireballs() ? ProjectileCarriers::Fireball : ProjectileCarriers::Arrow;
    // Only a fire mage with a splash radius gets the explosion. This reads the present stats, not
    // those of the release, and affects the picture alone.
    const bool explodes = hero.def && hero.def->heroType == HeroType::FireMage && hero.stats->aoeRadius > 0.0f;
    Presentation::Heroes().Projectile({origin, enemy.Position(), look.spriteName, explodes, look.scale, look.speed});
}

void HeroHits::QueueLightChase(const Landing& landing)
{
    // The context must still be the one the hit was made in, so a shot left over from an earlier
    // context queues no chase.
    if (hero.def->passiveKind != HeroPassiveKind::LightChase || landing.run.GameOver() ||
        !landing.run.IsHeroDeployed(&hero) || landing.source.ContextId != landing.run.ActiveCombatContextId())
        return;

    const HeroStats& stats = *landing.stats;
    // The damage is rolled when the chase is queued, not when it strikes, so the draw keeps its
    // place in the random stream.
    const DamageRoll roll = HeroStatRules::RollDamage(stats.damage * HeroUnit::LightChaseDamageMultiplier, stats);
    hero.Skills().lightChases.Queue(landing.enemy, roll, landing.source.WithKind(CombatDamageKind::Passive));
}

void HeroHits::ApplyStatuses(const Landing& landing) const
{
    EnemyUnit& enemy = landing.enemy;
    // An enemy killed by the hit gets no statuses, and its passive draws no random value.
    if (enemy.currentHp <= 0.0f)
        return;

    const HeroStats& stats = *landing.stats;
    if (stats.burnDuration > 0.0f && stats.burnDamagePerSecond > 0.0f)
    {
        // Burning is scaled by the skill multiplier, not by the hit's damage, so a critical hit
        // does not burn harder.
        enemy.ApplyBurn(stats.burnDamagePerSecond * stats.skillDamageMultiplier, stats.burnDuration,
                        landing.source.WithKind(CombatDamageKind::Burn));
    }
    if (stats.slowDuration > 0.0f && stats.slowAmount > 0.0f)
        enemy.ApplySlow(stats.slowAmount, stats.slowDuration, SlowSourceId::OfBasicHit(landing.source.HeroId));
    ApplyPassiveOnHit(enemy);
}

void HeroHits::ApplyPassiveOnHit(EnemyUnit& enemy) const
{
    const auto tier = static_cast<float>(hero.SkillTier());
    if (hero.def->passiveKind == HeroPassiveKind::StaticMark)
    {
        // This roll happens only for the static mark passive; other passives take nothing from the
        // stream here.
        if (CombatRandom::Roll(StaticMarkChance + StaticMarkChancePerTier * (tier - 1.0f)))
            enemy.AddStaticMark(1);
    }
    else if (hero.def->passiveKind == HeroPassiveKind::ColdStack)
    {
        enemy.ApplyCold(1, ColdStacksToFreeze, FreezeDuration + FreezeDurationPerTier * tier);
    }
}

void HeroHits::TriggerSplash(const Landing& landing, float effectivePrimaryDamage)
{
    const HeroStats& stats = *landing.stats;
    // A primary hit whose base share is zero, such as a fully absorbed one, splashes nothing.
    if (effectivePrimaryDamage <= 0.0f || stats.aoeRadius <= 0.0f || stats.aoeDamageMultiplier <= 0.0f)
        return;

    // Damage changes the run's list, so the victims are gathered first.
    splashTargets.clear();
    for (const Handle<EnemyUnit>& listed : landing.run.Enemies())
    {
        EnemyUnit* enemy = listed.Get();
        // The primary target is left out because it has already taken the full hit. An enemy
        // exactly on the radius is included.
        if (enemy && enemy != &landing.enemy && Distance(landing.impact, enemy->Position()) <= stats.aoeRadius)
            splashTargets.push_back(enemy);
    }

    // The boss bonus is already part of the primary damage.
    const CombatDamageSource source = landing.source.WithKind(CombatDamageKind::Passive);
    // With a multiplier of 0.5 and an effective primary damage of 40, each victim is dealt 20,
    // however far from the centre it stands.
    for (EnemyUnit* enemy : splashTargets)
        enemy->TakeDamage(stats.aoeDamageMultiplier * effectivePrimaryDamage, source, false, false, false);
}

void HeroHits::TryProcExtraAttack(const Landing& landing)
{
    if (!CombatRandom::Roll(landing.stats->extraAttackChance))
        return;

    const HeroTargeting targeting(hero, landing.run);
    EnemyUnit* target = &landing.enemy;
    // The extra attack stays on the same enemy if it survived, else it goes to the nearest legal
    // one at any distance, with ties going to the earlier in the list.
    if (!targeting.IsLegalLivingTarget(target))
    {
        target = targeting.FindNearest(hero.Position(), HeroTargeting::Anywhere, HeroTargeting::Tie::Earlier,
                                       [](const EnemyUnit&) { return true; });
    }
    if (!target)
        return;

    // The first false means not critical and the second not primary, so this hit deals its damage
    // without running the chain again. It uses the full attack damage of the release stats.
    const BasicHit hit{landing.stats->damage, false, false, landing.source.WithKind(CombatDamageKind::Chase),
                       landing.stats};
    HeroBasicProjectileVfx::Spawn(ProjectileCarriers::ExtraAttack, &hero, target, hero.Position(), target->Position(),
                                  hit);
}

void HeroHits::TryProcChainLightning(const Landing& landing, float dealt) const
{
    // A hit that dealt nothing returns before the roll and so draws no random value.
    if (dealt <= 0.0f || !CombatRandom::Roll(landing.stats->chainLightningChance))
        return;

    const HeroTargeting targeting(hero, landing.run);
    const auto isOther = [&](const EnemyUnit& enemy) {
        return &enemy != &landing.enemy && targeting.IsLegalLivingTarget(&enemy);
    };
    // The range is measured from the impact point, and an equally distant enemy later in the list
    // wins.
    EnemyUnit* target =
        targeting.FindNearest(landing.impact, HeroTargeting::ChainJumpRange, HeroTargeting::Tie::Later, isOther);
    if (!target)
        return;

    Presentation::Heroes().Projectile({.from = landing.impact,
                                       .to = target->Position(),
                                       .scale = LightningScale,
                                       .speed = LightningSpeed,
                                       .style = RangedProjectileStyle::ChainLightning});
    // Damage is dealt at once and does not wait for the bolt: a hit that dealt 40 passes on 20.
    target->TakeDamage(dealt * LightningDamageFactor, landing.source.WithKind(CombatDamageKind::Passive));
}

} // namespace Keepstone

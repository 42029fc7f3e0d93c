/*
 * Queues a hero's basic attacks and lands them once their delay has run out. Attack picks the
 * targets, rolls the damage and keeps the stats of that moment in a ScheduledAttack;
 * UpdateScheduledAttacks counts the delays down and hands due volleys to Release. Release checks
 * each hit against the enemies as they are by then and sends it through Deliver, as a melee hit or
 * a projectile. It ends by adding mana, which may set off the active skill and so hold up the rest
 * of the queue.
 */
#include "Game/Heroes/HeroVolleys.h"

#include "Engine/Base/Clock.h"
#include "Game/Combat/HeroBasicProjectileVfx.h"
#include "Game/Heroes/HeroAnimator.h"
#include "Game/Heroes/HeroHits.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

constexpr int MinMultiProjectileCount = 2;
/// A chain may be this much longer than the skill tier, and than the number of enemies in range.
constexpr int ExtraChainLinks = 2;

constexpr float MinShockwaveRadius = 2.5f;
constexpr float ShockwaveDamageFactor = 0.6f;
constexpr float ShockwaveExplosionScale = 1.5f;

} // namespace

void HeroVolleys::Reset()
{
    scheduledAttacks.clear();
    attackCount = 0;
    basicAttackCount = 0;
    lastBasicAttackAt = Never;
}

bool HeroVolleys::Attack(GameManager& run)
{
    const HeroTargeting targeting(hero, run);
    targeting.FindTargetsInRadius(hero.Position(), hero.stats->range, inRange);
    if (inRange.empty())
        return false;

    ++attackCount;
    ScheduledAttack& volley = QueueVolley();
    // This call and the chain length below read inRange, which AddShockwave overwrites, so the
    // shockwave comes last. The list is not empty here and at least one target is wanted, so hits
    // has a front.
    AddNearestTargets(volley);

    ScheduledHit& primary = volley.hits.front();
    if (hero.def->passiveKind == HeroPassiveKind::ChainAttack)
    {
        // Six enemies at tier 3 ask for 3 + 2 = 5 links, two enemies at tier 4 for 2 + 2 = 4.
        const int length = std::min(static_cast<int>(inRange.size()), hero.SkillTier()) + ExtraChainLinks;
        primary.chain = targeting.BuildChain(*primary.enemy, length, HeroTargeting::ChainJumpRange);
    }
    AddShockwave(targeting, volley);
    hero.Animator().StartAttackAnimation(*primary.enemy);
    return true;
}

// Moving in a spent volley reuses the memory of its vectors; every field is then set again, so
// nothing of the old attack survives. The returned reference holds only until scheduledAttacks
// next changes.
HeroVolleys::ScheduledAttack& HeroVolleys::QueueVolley()
{
    ScheduledAttack& volley = scheduledAttacks.emplace_back();
    if (!spentVolleys.empty())
    {
        volley = std::move(spentVolleys.back());
        spentVolleys.pop_back();
    }
    volley.delay = hero.Animator().GetAttackEffectDelay();
    volley.source = CombatDamageSource::Capture(&hero, CombatDamageKind::Basic);
    volley.releaseStats = hero.stats;
    volley.hits.clear();
    volley.shockwaveRadius = 0.0f;
    volley.shockwaveTargets.clear();
    return volley;
}

// Turns the nearest enemies of inRange into hits, the closest one first as the primary. A split
// count of 3 with two enemies in range gives two hits, each with its own damage roll.
void HeroVolleys::AddNearestTargets(ScheduledAttack& volley)
{
    const HeroStats& stats = *volley.releaseStats;
    const HeroPassiveKind passive = hero.def->passiveKind;
    const int wanted =
        std::max(stats.splitCount, passive == HeroPassiveKind::MultiProjectile ? MinMultiProjectileCount : 1);

    const Vec3 origin = hero.Position();
    candidates.clear();
    for (std::size_t i = 0; i < inRange.size(); ++i)
        candidates.push_back({Distance(origin, inRange[i]->Position()), i});
    const auto chosenEnd = candidates.begin() + std::min<std::ptrdiff_t>(wanted, std::ssize(candidates));
    // Only the chosen part is sorted. Equal distances fall back on listIndex, so the enemy earlier
    // in inRange wins.
    std::partial_sort(candidates.begin(), chosenEnd, candidates.end());

    const float passiveCritChance = HeroStatRules::PassiveCritChance(passive, hero.SkillTier());
    for (const Candidate& candidate : std::span(candidates.begin(), chosenEnd))
    {
        const CombatDamageKind kind = volley.hits.empty() ? CombatDamageKind::Basic : CombatDamageKind::Split;
        const DamageRoll roll = HeroStatRules::RollDamage(stats.damage, stats, passiveCritChance);
        volley.hits.push_back({inRange[candidate.listIndex], roll, kind, nullptr});
    }
}

void HeroVolleys::AddShockwave(const HeroTargeting& targeting, ScheduledAttack& volley)
{
    const HeroStats& stats = *volley.releaseStats;
    // With an interval of 3, attacks 3, 6 and 9 carry a shockwave. Testing for 0 first keeps the
    // remainder from dividing by zero.
    if (stats.shockwaveInterval <= 0 || attackCount % stats.shockwaveInterval != 0)
        return;

    volley.shockwaveRadius = std::max(stats.range, MinShockwaveRadius);
    targeting.FindTargetsInRadius(hero.Position(), volley.shockwaveRadius, inRange);
    // Only the primary target is left out; split targets inside the circle can be struck by the
    // wave as well.
    std::erase(inRange, volley.hits.front().enemy.Get());
    volley.shockwaveTargets.assign(inRange.begin(), inRange.end());
}

// An overdue volley, such as one held back by a channel at a delay of -0.05, counts as 0 and not
// as negative time.
float HeroVolleys::TimeUntilRelease(const GameManager& run) const
{
    float soonest = std::numeric_limits<float>::infinity();
    for (const ScheduledAttack& volley : scheduledAttacks)
    {
        if (run.IsCombatContextActive(volley.source.ContextId))
            soonest = std::min(soonest, std::max(volley.delay, 0.0f));
    }
    return soonest;
}

void HeroVolleys::UpdateScheduledAttacks(GameManager& run, float elapsed)
{
    for (ScheduledAttack& volley : scheduledAttacks)
    {
        if (run.IsCombatContextActive(volley.source.ContextId))
            volley.delay -= elapsed;
    }

    for (std::ptrdiff_t i = 0; i < std::ssize(scheduledAttacks) && !hero.Skills().IsChannelling();)
    {
        // The main battle, context 0, always comes back; a volley of any other context ends with it.
        const auto queued = scheduledAttacks.begin() + i;
        const bool active = run.IsCombatContextActive(queued->source.ContextId);
        if (active ? queued->delay > 0.0f : queued->source.ContextId == 0)
        {
            ++i;
            continue;
        }

        // The volley leaves the queue before its release, so that a change to the queue during the
        // release cannot invalidate it. The index then already points at the next volley.
        ScheduledAttack volley = std::move(*queued);
        scheduledAttacks.erase(queued);
        if (active)
            Release(run, volley);
        spentVolleys.push_back(std::move(volley));
    }
}

void HeroVolleys::Release(GameManager& run, ScheduledAttack& volley)
{
    // Emptied for each volley: the list keeps the hits of one volley apart, while the next volley
    // may strike the same enemies again.
    volleyTargets.clear();
    bool resolved = false;
    for (ScheduledHit& hit : volley.hits)
        resolved |= ResolveScheduledHit(run, volley, hit);
    if (volley.shockwaveRadius > 0.0f)
        resolved |= ReleaseShockwave(HeroTargeting(hero, run), volley);
    if (!resolved)
        return;

    ++basicAttackCount;
    lastBasicAttackAt = static_cast<float>(Clock::Get().Time());
    run.RecordBasicAttackResolved(hero);
    GainManaFromBasicAttack();
}

bool HeroVolleys::ReleaseShockwave(const HeroTargeting& targeting, const ScheduledAttack& volley)
{
    HeroEffects& effects = Presentation::Heroes();
    const bool isSwordWave = hero.def->passiveKind == HeroPassiveKind::SwordWave;
    if (!isSwordWave || !effects.PlaySwordWave(hero.Position(), volley.shockwaveRadius))
        effects.Explosion(hero.Position(), ShockwaveExplosionScale);

    const HeroStats& stats = *volley.releaseStats;
    // A damage of 100 with a skill multiplier of 1.5 gives 100 * 0.6 * 1.5 = 90, never critical.
    const DamageRoll roll{stats.damage * ShockwaveDamageFactor * stats.skillDamageMultiplier, false};
    bool resolved = false;
    for (const Handle<EnemyUnit>& target : volley.shockwaveTargets)
    {
        if (!targeting.IsLegalLivingTarget(target.Get()))
            continue;
        Deliver(volley, {target, roll, CombatDamageKind::Passive, nullptr});
        resolved = true;
    }
    return resolved;
}

bool HeroVolleys::ResolveScheduledHit(GameManager& run, const ScheduledAttack& volley, ScheduledHit& hit)
{
    // A chain is worth launching while any of its links lives, even when the first does not.
    const HeroTargeting targeting(hero, run);
    const auto isLegal = [&](const ChainLink& link) { return targeting.IsLegalLivingTarget(link.enemy.Get()); };
    const bool legal =
        hit.chain ? std::ranges::any_of(*hit.chain, isLegal) : targeting.IsLegalLivingTarget(hit.enemy.Get());
    // If the first hit lost enemy A and moved on to B, the second hit, which was meant for B,
    // finds it taken and looks for another. With none free it is dropped.
    if ((!legal || IsTaken(hit.enemy.Get())) && !Retarget(run, volley, hit))
        return false;

    if (const EnemyUnit* enemy = hit.enemy.Get())
        volleyTargets.push_back(enemy);
    Deliver(volley, hit);
    return true;
}

// Searches from where the hero stands now, but with the range from the start of the attack. The
// hit changes only once a target is found, and a chain is then rebuilt from that target, since the
// old links led on from another enemy.
bool HeroVolleys::Retarget(GameManager& run, const ScheduledAttack& volley, ScheduledHit& hit) const
{
    const HeroTargeting targeting(hero, run);
    const auto isFree = [&](const EnemyUnit& enemy) {
        return !IsTaken(&enemy) && targeting.IsLegalLivingTarget(&enemy) &&
               run.IsDamageTargetLegal(volley.source, &enemy);
    };
    EnemyUnit* target =
        targeting.FindNearest(hero.Position(), volley.releaseStats->range, HeroTargeting::Tie::Later, isFree);
    if (!target)
        return false;

    hit.enemy = target;
    if (hit.chain)
        hit.chain = targeting.BuildChain(*target, hero.SkillTier() + ExtraChainLinks, HeroTargeting::ChainJumpRange);
    return true;
}

bool HeroVolleys::IsTaken(const EnemyUnit* enemy) const
{
    return std::ranges::find(volleyTargets, enemy) != volleyTargets.end();
}

void HeroVolleys::Deliver(const ScheduledAttack& volley, const ScheduledHit& hit)
{
    const BasicHit basicHit{hit.roll.damage, hit.roll.critical, hit.kind == CombatDamageKind::Basic,
                            volley.source.WithKind(hit.kind), volley.releaseStats};
    if (hero.Hits().IsMeleeHero())
    {
        hero.Hits().ResolveBasicHit(hit.enemy.Get(), basicHit, hero.Position());
        return;
    }

    const ProjectileCarrier& carrier =
        hero.Hits().ShootsFireballs() ? ProjectileCarriers::Fireball : ProjectileCarriers::Arrow;
    // The first enemy of a chain may be gone by now, so its position comes from the link. A plain
    // hit gets here only with a living enemy, which can be asked directly.
    const Vec3 fallback = hit.chain ? hit.chain->front().position : hit.enemy->Position();
    auto& projectile =
        HeroBasicProjectileVfx::Spawn(carrier, &hero, hit.enemy.Get(), hero.Position(), fallback, basicHit);
    if (hit.chain)
        projectile.BounceAlong(hit.chain, ProjectileCarriers::ChainBounce, CombatDamageKind::Ricochet);
}

void HeroVolleys::GainManaFromBasicAttack()
{
    // The point is added before the cast is tried, so the one that fills the bar can count at
    // once. At a full bar the mana stays at MaxMana, but the cast is still tried.
    hero.currentMana = std::min(hero.currentMana + 1, hero.MaxMana());
    hero.Skills().TryCastActiveSkill(false);
}

} // namespace Keepstone

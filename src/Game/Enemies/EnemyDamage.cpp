/*
 * Works out, reports and settles the damage to one enemy. Direct hits come in through
 * ResolveEquipmentDamage and damage over time through TickOverTimeTo, and both end in Resolve,
 * which checks the hit, splits it into parts, raises the observation, clears a used breach and
 * then settles. ApplyBurn only feeds the pool, after dealing what has accrued. Two fields guard
 * against paying twice: lastDotTickAt is the time up to which damage over time has been dealt, and
 * deathResolved marks a death already handled.
 */
#include "Game/Enemies/EnemyDamage.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Combat/CombatDamageObservation.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Presentation/EquipmentPresenter.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{

/// What a hit comes to. The result and its shares are health removed, or score for a gold target.
struct EnemyDamage::EquipmentDamageParts
{
    /// After all multipliers, whatever health is left.
    float resolved = 0.0f;
    bool breachConsumed = false;
    DamageResult result;
    float fixedShare = 0.0f;
    float breachShare = 0.0f;
};

void EnemyDamage::Reset()
{
    // Damage over time is counted from the present, so time that passed before the reset is not
    // charged.
    lastDotTickAt = enemy.StatusTime();
    deathResolved = false;
    feedback = {};
}

DamageResult EnemyDamage::ResolveEquipmentDamage(const IncomingDamage& hit)
{
    return Resolve(hit, {GameManager::Instance(), enemy.StatusTime()});
}

DamageResult EnemyDamage::Resolve(const IncomingDamage& hit, const Moment& moment)
{
    GameManager* run = moment.run;
    if (!IsLegal(hit, run))
        return {};

    const float bossMultiplier = BossMultiplier(hit);
    const float base = std::max(hit.originalDamage, 0.0f);
    const float boosted = (base + std::max(hit.fixedBonus, 0.0f)) * bossMultiplier;
    // Refused before anything has changed, since an infinite or undefined amount would spoil the
    // health for good.
    if (!std::isfinite(boosted))
        return {};

    EquipmentDamageParts parts;
    const float beforeBreach = std::max(boosted, 0.0f);
    // A system hit, or one that comes to nothing, leaves the breach in place for a later hit.
    parts.breachConsumed =
        enemy.HasEquipmentBreach() && beforeBreach > 0.0f && hit.source.Kind != CombatDamageKind::System;
    const float breachMultiplier = parts.breachConsumed ? EnemyUnit::EquipmentBreachMultiplier : 1.0f;
    parts.resolved = beforeBreach * breachMultiplier;
    // The product is tested too, because a base of 0 times an infinite multiplier would make the
    // base share undefined even when the resolved damage is finite.
    if (!std::isfinite(parts.resolved) || !std::isfinite(bossMultiplier * breachMultiplier))
        return {};

    // A gold target is scored, not drained, so its health sets no limit.
    const float limit = enemy.isGoldTarget ? std::numeric_limits<float>::infinity() : enemy.currentHp;
    // Without a breach, a base of 10, a bonus of 5 and a boss multiplier of 1.2 resolve to 18.
    // Against 15 health the hit deals 15: a base share of 12 and a fixed share of 3. Overkill is
    // thus cut from the bonus first.
    parts.result = {std::min(limit, parts.resolved), Clamp(base * bossMultiplier * breachMultiplier, 0.0f, limit)};
    parts.fixedShare = std::max(parts.result.dealt - parts.result.baseShare, 0.0f);
    // What the breach added within the health that was left. It is 0 when the hit would have
    // emptied the health without it.
    parts.breachShare = parts.result.dealt - std::min(limit, beforeBreach);

    // Has to come before the breach is cleared and the health is taken, as the observation reads
    // both in their old state.
    if (enemy.DamageObserved.SubscriberCount() > 0)
        ObserveDamage(hit, parts);
    // Cleared before settling, so that a further hit set off by the settlement cannot use the same
    // breach again.
    if (parts.breachConsumed)
        enemy.EquipmentEffects().ClearBreach();
    SettleEquipmentDamage(hit, parts, moment);
    return parts.result;
}

bool EnemyDamage::IsLegal(const IncomingDamage& hit, const GameManager* run) const
{
    const CombatDamageSource& source = hit.source;
    if (!enemy.IsAlive() || !enemy.Object().IsActiveInHierarchy() || source.ContextId != enemy.CombatContextId ||
        !std::isfinite(hit.originalDamage) || !std::isfinite(hit.fixedBonus))
        return false;
    if (!run)
        return true;
    // Such damage has no hero to check against, so only the enemy's own state decides.
    const bool dealtByNobody = source.Kind == CombatDamageKind::System && source.HeroId == 0;
    return dealtByNobody ? run->CanEnemyReceiveDamage(&enemy) : run->IsDamageTargetLegal(source, &enemy);
}

float EnemyDamage::BossMultiplier(const IncomingDamage& hit) const
{
    const bool isBig = enemy.isBoss || (enemy.def && EnemyTypeRules::IsElite(enemy.def->enemyType));
    return hit.applyBossBonus && isBig ? 1.0f + hit.source.BossBonus : 1.0f;
}

void EnemyDamage::SettleEquipmentDamage(const IncomingDamage& hit, const EquipmentDamageParts& parts,
                                        const Moment& moment)
{
    GameManager* run = moment.run;
    const float dealt = parts.result.dealt;
    // Taken before the health drops, because the boss notification below needs the ratio on both
    // sides of the hit.
    const float ratioBefore = enemy.HealthRatio();
    if (!enemy.isGoldTarget)
        enemy.currentHp -= dealt;

    feedback.NotifyDamageFeedback(enemy, dealt, hit.fromTick, hit.isCritical, moment.now);
    if (run)
    {
        run->EquipmentVfx().DamageSettled(enemy, hit.source, dealt, parts.fixedShare, hit.isCritical,
                                          parts.breachConsumed);
        // A hit that dealt nothing still gets its feedback and effects above, but does not enter
        // the damage records.
        if (dealt > 0.0f)
        {
            run->RecordEffectiveDamage(dealt, &enemy);
            run->RecordDamageSource(enemy, hit.source, dealt);
        }
    }
    // Shows the resolved damage, so the number includes overkill and can exceed the health that
    // was removed.
    feedback.ShowDamageNumber(enemy, parts.resolved, hit.fromTick, hit.isCritical);
    if (enemy.isGoldTarget)
        return;

    enemy.UpdateHealthBar();
    if (run && enemy.isBoss && enemy.currentHp > 0.0f)
        run->OnBossHealthChanged(enemy, ratioBefore, enemy.HealthRatio());
    // If one of the calls above led to another hit that has already killed the enemy, the flag
    // keeps this one from killing it again.
    if (enemy.currentHp <= 0.0f && !deathResolved)
        Die(hit.source, run);
}

void EnemyDamage::Die(const CombatDamageSource& lethalSource, GameManager* run)
{
    // Set before anybody is told, so that damage dealt in answer to the kill cannot start a second
    // death.
    deathResolved = true;
    enemy.ClearEquipmentTargetState();
    enemy.Support().ClearHastes();
    feedback.FlushPeriodicDamageText(enemy);
    if (run)
        run->OnEnemyKilled(enemy, lethalSource);
    enemy.Object().Destroy();
}

void EnemyDamage::ObserveDamage(const IncomingDamage& hit, const EquipmentDamageParts& parts) const
{
    // Each amount goes either to the health fields or to the score fields, and the other side
    // reads 0. For a gold target HpAfter therefore equals HpBefore.
    const auto asHealth = [this](float amount) { return enemy.isGoldTarget ? 0.0f : amount; };
    const auto asScore = [this](float amount) { return enemy.isGoldTarget ? amount : 0.0f; };
    const auto breach =
        parts.breachConsumed ? enemy.EquipmentEffects().PendingBreach() : EnemyEquipmentEffects::Breach{};
    enemy.DamageObserved.Raise({
        .Source = hit.source,
        .EnemyId = enemy.stableSpawnId,
        .SourceWaveNumber = enemy.sourceWaveNumber,
        .RouteIndex = enemy.routeIndex,
        .LoopCount = enemy.loopCount,
        .EnemyType = enemy.def ? enemy.def->enemyType : EnemyType::Grunt,
        .HasEnemyDefinition = enemy.def != nullptr,
        .IsGoldTarget = enemy.isGoldTarget,
        .IsCritical = hit.isCritical,
        .FromTick = hit.fromTick,
        .ResolvedDamage = parts.resolved,
        .ActualHpLoss = asHealth(parts.result.dealt),
        .Overkill = asHealth(parts.resolved - parts.result.dealt),
        .GoldScoreDamage = asScore(parts.result.dealt),
        .HpBefore = enemy.currentHp,
        .HpAfter = enemy.currentHp - asHealth(parts.result.dealt),
        .OriginalDamage = hit.originalDamage,
        .FixedBonusSnapshot = hit.fixedBonus,
        .BaseActualHpLoss = asHealth(parts.result.baseShare),
        .FixedActualHpLoss = asHealth(parts.fixedShare),
        .BaseGoldScore = asScore(parts.result.baseShare),
        .FixedGoldScore = asScore(parts.fixedShare),
        .BreachConsumed = parts.breachConsumed,
        .BreachSource = breach.source,
        .BreachCreatorItemId = breach.itemId,
        .BreachExtraEffectiveDamage = parts.breachShare,
    });
}

void EnemyDamage::ApplyBurn(float dps, float duration, const CombatDamageSource& source)
{
    const GameManager* run = GameManager::Instance();
    if (!enemy.IsAlive() || source.ContextId != enemy.CombatContextId ||
        (run && !run->IsDamageTargetLegal(source, &enemy)))
        return;

    // What has accrued is dealt at the old rate.
    const double now = enemy.StatusTime();
    TickOverTimeTo(now);
    // Asked again because the damage just dealt may have killed the enemy.
    if (enemy.IsAlive())
        damageOverTime.Add(dps, duration, source, now);
}

void EnemyDamage::TickOverTimeTo(double now)
{
    if (now <= lastDotTickAt)
        return;

    // Time after the expiry is not charged. With the last tick at 2, the expiry at 5 and now at 6,
    // 3 seconds are dealt. If the pool had already expired by the last tick, the result is not
    // positive and the loop does not run.
    const auto elapsed = static_cast<float>(std::min(now, damageOverTime.ExpiresAt()) - lastDotTickAt);
    // Moved on before any damage is dealt, so that a listener that calls back in here does not
    // charge the same stretch twice.
    lastDotTickAt = now;
    // A fire that is fed all the time holds dozens of contributions, each settled on every frame.
    const Moment moment{GameManager::Instance(), enemy.StatusTime()};
    // By index and by copy: whoever listens to the damage may add to the pool.
    for (std::size_t i = 0; elapsed > 0.0f && i < damageOverTime.Contributions().size() && enemy.IsAlive(); ++i)
    {
        const DamageOverTimePool::Contribution& contribution = damageOverTime.Contributions()[i];
        Resolve({.originalDamage = contribution.Dps * elapsed, .source = contribution.Source, .fromTick = true},
                moment);
    }
    // Comes after the loop, or the last stretch before the expiry would be thrown away undealt.
    damageOverTime.Expire(now);
}

} // namespace Keepstone

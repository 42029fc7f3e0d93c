// An enemy on the battlefield: it circles its route, grows with every lap, and lives while `currentHp` is above 0.
// It is the front for its route follower, statuses, damage settlement, equipment effects, support ability and look.
// Every timer runs on the clock of the unit's combat context, so nothing lapses while the battle is paused.
#pragma once

#include "Core/Data/EnemyDefinition.h"
#include "Engine/Base/Event.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Enemies/EnemyAppearance.h"
#include "Game/Enemies/EnemyDamage.h"
#include "Game/Enemies/EnemyEquipmentEffects.h"
#include "Game/Enemies/EnemyRouteFollower.h"
#include "Game/Enemies/EnemyStatuses.h"
#include "Game/Enemies/EnemySupport.h"

#include <span>
#include <string_view>

namespace Keepstone
{

struct CombatDamageObservation;

class EnemyUnit final : public Component
{
public:
    static constexpr float PeriodicDamageTextInterval = EnemyDamageFeedback::PeriodicTextInterval;
    static constexpr float EquipmentBreachMultiplier = 1.2f;

    EnemyDefinitionPtr def;
    float maxHp = 0.0f;
    float currentHp = 0.0f;
    /// World units a second, before slows and hastes.
    float moveSpeed = 0.0f;
    int goldReward = 0;
    int countValue = 0;
    /// True for mini-bosses too.
    bool isBoss = false;
    int loopCount = 0;
    /// Unique within a run.
    int stableSpawnId = 0;
    int routeIndex = 0;
    int CombatContextId = 0;

    // Where the unit came from, as its spawner tells it

    int sourceWaveNumber = 0;
    bool isBossSummon = false;
    bool isSupportSummon = false;
    int supportSummonerId = 0;
    bool isFinalWaveReinforcement = false;
    bool isFiniteMainWaveSpawn = false;
    /// Set before Initialize. A gold target scores the damage it takes and never loses health.
    bool isGoldTarget = false;
    bool isTrainingTarget = false;
    bool isInfiniteSpawn = false;
    bool suppressArtifactExperience = false;
    bool ignorePressure = false;
    /// Immune to slow, stun, freeze and knockback.
    bool controlImmune = false;

    // Kept by the run for a boss

    bool firstBossPhaseTriggered = false;
    bool secondBossPhaseTriggered = false;
    float bossAliveTime = 0.0f;
    float nextBossEnrageAt = 0.0f;

    /// For diagnostics; the game itself does not listen.
    Event<const CombatDamageObservation&> DamageObserved;

    /// The unit walks from `spawnPos` to `entryTargetPos`, and from there round the closed route `mapPath`.
    void Initialize(EnemyDefinitionPtr definition, Vec3 spawnPos, Vec3 entryTargetPos, std::span<const Vec3> mapPath,
                    int spawnId, int assignedRouteIndex);

    Vec3 Position() const { return Object().Position(); }
    /// Seconds on the clock of the unit's combat context.
    double StatusTime() const;
    bool IsAlive() const { return currentHp > 0.0f && !damage.IsDeathResolved(); }
    float HealthRatio() const { return currentHp / std::max(maxHp, 1.0f); }
    bool IsMiniBoss() const { return isBoss && def && def->isMiniBoss; }
    bool IsSummoned() const { return isBossSummon || isSupportSummon; }
    int BattleContextId() const { return CombatContextId; }
    /// The unit's weight in the monster pressure, which rises for stragglers.
    int GetPressureValue() const;
    const EnemyRouteFollower& Route() const { return route; }
    EnemyRouteFollower& Route() { return route; }

    // Look

    /// The unit's own renderer, or null.
    SpriteRenderer* Renderer() const { return appearance.Renderer(); }
    const EnemyAppearance& Appearance() const { return appearance; }
    Vec3 GetDamageNumberWorldPosition() const;
    void UpdateHealthBar();

    // Damage. Each call returns the health removed (of a gold target: the damage scored), 0 for an illegal hit.

    float TakeDamage(float amount, const CombatDamageSource& source, bool fromTick = false, bool isCritical = false,
                     bool applyBossBonus = true);
    /// Damage that nobody dealt.
    float TakeDamage(float amount, bool fromTick = false, bool isCritical = false);
    /// The primary hit of a basic attack, the only one that carries a fixed bonus.
    DamageResult TakeBasicDamage(float originalDamage, float fixedBonus, const CombatDamageSource& source,
                                 bool isCritical);

    // Statuses

    /// Only the strongest slow counts. One with the id of an earlier slow replaces it.
    void ApplySlow(float amount, float duration, SlowSourceId sourceId = {});
    bool HasSlow() const { return EffectiveSlowAmount() > 0.0f; }
    float EffectiveSlowAmount() const;
    bool IsEquipmentSlowSourceActive(const SlowSourceId& sourceId) const;
    void ApplyStun(float duration);
    bool HasStun() const;
    void ApplyFreeze(float duration);
    bool HasFreeze() const;
    /// Reaching the threshold spends the stacks on a freeze, even one that the unit resists.
    void ApplyCold(int stacks, int freezeThreshold, float freezeDuration);
    void AddStaticMark(int amount) { statuses.AddStaticMarks(amount); }
    int ConsumeStaticMarks() { return statuses.ConsumeStaticMarks(); }
    bool HasStatic() const { return statuses.HasStaticMarks(); }
    void ApplyBurn(float dps, float duration, const CombatDamageSource& source);
    void ApplyBurn(float dps, float duration);
    bool HasBurn() const;
    const DamageOverTimePool& DamageOverTime() const { return damage.OverTime(); }
    /// Deals the damage over time that has accrued up to `now`.
    void TickDamageOverTimeTo(double now) { damage.TickOverTimeTo(now); }

    // Breach and knockback. Each attempt leaves its outcome in LastEquipmentEffectReason.

    bool ApplyEquipmentBreach(const CombatDamageSource& source, const InstanceId& itemId);
    bool ApplyCapturedEquipmentBreach(const ArtifactAttackSnapshot& attack, const CombatDamageSource& source,
                                      const InstanceId& itemId);
    /// Returns the distance pushed back along the route, in world units.
    float ApplyEquipmentKnockback(const CombatDamageSource& source, const InstanceId& itemId);
    float ApplyCapturedEquipmentKnockback(const ArtifactAttackSnapshot& attack, const CombatDamageSource& source,
                                          const InstanceId& itemId);
    bool HasEquipmentBreach() { return equipmentEffects.HasBreach(); }
    double EquipmentBreachExpiresAt() const { return equipmentEffects.PendingBreach().expiresAt; }
    float EquipmentKnockbackUsedDistance() const { return equipmentEffects.KnockbackUsedDistance(); }
    int EquipmentKnockbackLoop() const { return equipmentEffects.KnockbackLoop(); }
    double EquipmentKnockbackImmuneUntil() const { return equipmentEffects.KnockbackImmuneUntil(); }
    /// One of the codes of EquipmentEffectReason.
    std::string_view LastEquipmentEffectReason() const { return equipmentEffects.LastReason(); }
    /// Ends a pending breach and resets the knockback budget and cooldown.
    void ClearEquipmentTargetState() { equipmentEffects.Clear(); }
    EnemyEquipmentEffects& EquipmentEffects() { return equipmentEffects; }

    // Support

    int SupportCastCount() const { return support.CastCount(); }
    int SupportSummonsSpawned() const { return support.SummonsSpawned(); }
    double NextSupportCastAt() const { return support.NextCastAt(); }
    float SupportSpeedMultiplier() const { return support.SpeedMultiplier(); }
    /// Whether the unit is of a kind, and in a state, to cast.
    bool IsSupportActorLive() const { return support.IsActorLive(); }
    bool HasSupportSummonRoute() const { return route.HasFormalRoute(); }
    /// Takes over the summoner's route, a little further ahead of it for each ordinal from 1.
    void FollowSupportSummonerRoute(const EnemyUnit& summoner, int ordinal);
    EnemySupport& Support() { return support; }

private:
    void OnDisable() override;
    void OnFrame() override;

    bool CanBeStopped() const { return !controlImmune && !(def && def->stunImmune); }
    void Act(GameManager* run, float deltaTime);
    void CompleteLap(GameManager* run);

    float spawnMaxHp = 0.0f;
    float baseMoveSpeed = 0.0f;

    EnemyRouteFollower route;
    EnemyStatuses statuses;
    EnemyAppearance appearance;
    EnemyDamage damage{*this};
    EnemyEquipmentEffects equipmentEffects{*this};
    EnemySupport support{*this};
};

} // namespace Keepstone

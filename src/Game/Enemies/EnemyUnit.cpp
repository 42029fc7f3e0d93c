/*
 * Spawns an enemy, runs its frame and hands outside calls to its parts. A frame settles damage
 * over time first, then gives the boss lifecycle and the support ability their turn, and moves the
 * unit last; a finished lap raises its health and speed. Stuns, freezes and slows are stored as
 * end times on the clock that StatusTime reads, so whoever sets or reads one must use that clock.
 * Hits are settled by the damage part; the code here writes health only at spawn and on a finished
 * lap.
 */
#include "Game/Enemies/EnemyUnit.h"

#include "Core/Data/EquipmentIds.h"
#include "Engine/Base/Clock.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Presentation/EquipmentPresenter.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{
namespace
{

constexpr int LapsPerExtraPressure = 3;
constexpr int MaxExtraPressure = 2;
constexpr float DefaultSlowCap = 0.95f;
/// World units between one summon and the next.
constexpr float SummonSpacing = 0.35f;

/// Above the health bar, in the unit's own units.
constexpr float DamageNumberLift = 0.65f;
constexpr float BossDamageNumberLift = 0.9f;

/// A growth factor below 1 acts as 1.
float AsGrowth(float factor)
{
    return std::max(factor, 1.0f);
}

} // namespace

void EnemyUnit::Initialize(EnemyDefinitionPtr definition, Vec3 spawnPos, Vec3 entryTargetPos,
                           std::span<const Vec3> mapPath, int spawnId, int assignedRouteIndex)
{
    // The parameter is empty after the move, so everything below reads `def`.
    def = std::move(definition);
    // `spawnMaxHp` and `baseMoveSpeed` keep the spawn values, because lap growth is capped or
    // computed from them.
    maxHp = currentHp = spawnMaxHp = def->maxHealth;
    moveSpeed = baseMoveSpeed = def->moveSpeed;
    goldReward = def->goldReward;
    countValue = def->countValue;
    isBoss = def->enemyType == EnemyType::Boss;
    stableSpawnId = spawnId;
    routeIndex = assignedRouteIndex;
    // Cleared here, so a spawner has to set these three after Initialize.
    isFiniteMainWaveSpawn = false;
    isSupportSummon = false;
    supportSummonerId = 0;

    const GameManager* run = GameManager::Instance();
    CombatContextId = run ? run->ActiveCombatContextId() : 0;
    damage.Reset();
    equipmentEffects.Clear();
    support.Reset();

    route.Begin(entryTargetPos, mapPath);
    Object().SetPosition(spawnPos);
    appearance.Initialize(*this, entryTargetPos - spawnPos);
}

void EnemyUnit::OnDisable()
{
    ClearEquipmentTargetState();
}

void EnemyUnit::OnFrame()
{
    GameManager* run = GameManager::Instance();
    // Game over and a battle pause hold everyone; the freeze of the normal battlefield spares gold
    // targets.
    const bool held =
        run && (run->GameOver() || run->IsBattlePaused() || (run->IsNormalBattlefieldFrozen() && !isGoldTarget));
    if (!held)
        Act(run, Clock::Get().DeltaTime());
    // A held unit keeps its bar fresh; a dead one leaves it as its last hit set it.
    if (held || IsAlive())
        UpdateHealthBar();
}

void EnemyUnit::Act(GameManager* run, float deltaTime)
{
    // Read once, so that slows, burns and stops are all judged at the same moment.
    const double now = StatusTime();
    statuses.RefreshSlow(now);
    // Settled before the stop check, so a stunned or frozen unit goes on taking damage over time.
    // This may kill it, hence the IsAlive test that follows.
    damage.TickOverTimeTo(now);
    damage.Feedback().UpdatePeriodicDamageText(*this, deltaTime);
    if (!IsAlive() || statuses.IsStunned(now) || (!controlImmune && statuses.IsFrozen(now)) || !route.HasWaypoints())
        return;

    // A stunned or frozen boss does not get here, so its lifecycle receives no time while it is
    // stopped.
    if (run && isBoss)
        run->UpdateBossLifecycle(*this, deltaTime);
    support.TickSupportAbility();
    // Asked again, because the two steps above run code that may end the unit or the run.
    if (!IsAlive() || (run && run->GameOver()))
        return;

    // With a speed of 2, a slow of 0.4, no haste and a frame of 0.1 seconds, the unit walks 2 *
    // 0.6 * 0.1 = 0.12 units.
    const float slowFactor = 1.0f - (controlImmune ? 0.0f : statuses.StrongestSlow(now));
    const Vec3 from = Position();
    const auto step = route.Advance(from, moveSpeed * slowFactor * SupportSpeedMultiplier() * deltaTime);
    Object().SetPosition(step.position);
    if (step.completedLap)
        CompleteLap(run);
    // Gets the displacement really made, which is why `from` is read before the position is set.
    appearance.Move(step.position - from);
}

void EnemyUnit::CompleteLap(GameManager* run)
{
    // Raised first, since the speed formula below uses the new count.
    ++loopCount;
    equipmentEffects.ResetKnockbackBudget();

    // Health that was lost stays lost: only the gain in the maximum is healed.
    const float grownMax =
        std::min(spawnMaxHp * AsGrowth(def->loopHealthCapMultiplier), maxHp * AsGrowth(def->loopHealthMultiplier));
    // At 40 of 100 health, with a growth of 1.2 and a cap of 2, the maximum becomes 120 and the
    // health 60. The cap is measured from the spawn value, so laps stop adding at 200.
    currentHp = std::min(currentHp + (grownMax - maxHp), grownMax);
    maxHp = grownMax;
    // Computed afresh from the base speed, not compounded on the last result. With a base of 2, a
    // factor of 1.1 and a cap of 1.5, lap 3 gives 2 * 1.331 = 2.662, and lap 5 stops at 3.
    moveSpeed =
        baseMoveSpeed * std::min(AsGrowth(def->loopMoveSpeedCapMultiplier),
                                 std::pow(AsGrowth(def->loopMoveSpeedMultiplier), static_cast<float>(loopCount)));
    // Comes last, so the run sees the unit already grown.
    if (run)
        run->OnEnemyCompletedLoop(*this);
}

double EnemyUnit::StatusTime() const
{
    GameManager* run = GameManager::Instance();
    // Without a run there is no combat context to ask, so the engine's clock stands in.
    return run ? run->Artifacts().GetContextTime(CombatContextId) : Clock::Get().Time();
}

int EnemyUnit::GetPressureValue() const
{
    if (ignorePressure || isGoldTarget)
        return 0;
    // Two laps add nothing, three add 1, six or more add 2. A boss weighs the same on every lap.
    return isBoss ? countValue
                  : SaturatingAdd(countValue, Clamp(loopCount / LapsPerExtraPressure, 0, MaxExtraPressure));
}

Vec3 EnemyUnit::GetDamageNumberWorldPosition() const
{
    const float height = appearance.HealthBar().Y() + (isBoss ? BossDamageNumberLift : DamageNumberLift);
    // The height is local, so the lift grows with the scale of the object.
    return Object().TransformPoint({0.0f, height, 0.0f});
}

void EnemyUnit::UpdateHealthBar()
{
    appearance.HealthBar().Show(HealthRatio());
}

float EnemyUnit::TakeDamage(float amount, const CombatDamageSource& source, bool fromTick, bool isCritical,
                            bool applyBossBonus)
{
    return damage.ResolveEquipmentDamage({amount, 0.0f, source, fromTick, isCritical, applyBossBonus}).dealt;
}

float EnemyUnit::TakeDamage(float amount, bool fromTick, bool isCritical)
{
    return TakeDamage(amount, CombatDamageSource::Anonymous(CombatDamageKind::System, CombatContextId), fromTick,
                      isCritical);
}

DamageResult EnemyUnit::TakeBasicDamage(float originalDamage, float fixedBonus, const CombatDamageSource& source,
                                        bool isCritical)
{
    // A negative part or a source of another kind is refused before settlement, and the caller
    // gets an empty result.
    if (originalDamage < 0.0f || fixedBonus < 0.0f || source.Kind != CombatDamageKind::Basic)
        return {};
    return damage.ResolveEquipmentDamage({originalDamage, fixedBonus, source, false, isCritical, true});
}

void EnemyUnit::ApplySlow(float amount, float duration, SlowSourceId sourceId)
{
    // The multiplier is clamped to 1, so a definition can weaken a slow but not strengthen it. An
    // amount of 0.5 with a multiplier of 0.6 and a cap of 0.25 becomes 0.3, then 0.25.
    const float accepted =
        def ? std::min(Clamp01(def->slowAmountCap), std::max(0.0f, amount) * Clamp01(def->slowEffectMultiplier))
            : std::min(DefaultSlowCap, amount);
    if (controlImmune || duration <= 0.0f || currentHp <= 0.0f || accepted <= 0.0f)
        return;

    const double expiresAt = StatusTime() + duration;
    // Anonymous slows are numbered by the enemy, so the effect below must be given the id that
    // comes back, not the one passed in.
    sourceId = statuses.SetSlow(sourceId, accepted, expiresAt);
    if (GameManager* run = GameManager::Instance())
        run->EquipmentVfx().SlowApplied(*this, sourceId, expiresAt);
}

float EnemyUnit::EffectiveSlowAmount() const
{
    // Immunity is checked on reading too, so slows already stored stop counting once it is set.
    return controlImmune ? 0.0f : statuses.StrongestSlow(StatusTime());
}

bool EnemyUnit::IsEquipmentSlowSourceActive(const SlowSourceId& sourceId) const
{
    return !controlImmune && IsAlive() && IsActiveAndEnabled() && statuses.IsSlowActive(sourceId, StatusTime());
}

void EnemyUnit::ApplyStun(float duration)
{
    if (CanBeStopped())
        statuses.StunUntil(StatusTime() + duration);
}

bool EnemyUnit::HasStun() const
{
    return !controlImmune && statuses.IsStunned(StatusTime());
}

void EnemyUnit::ApplyFreeze(float duration)
{
    // Freezes share the stun test: a definition that is immune to stuns resists them as well,
    // though slows still reach it.
    if (CanBeStopped())
        statuses.FreezeUntil(StatusTime() + duration);
}

bool EnemyUnit::HasFreeze() const
{
    return !controlImmune && statuses.IsFrozen(StatusTime());
}

void EnemyUnit::ApplyCold(int stacks, int freezeThreshold, float freezeDuration)
{
    if (statuses.AddCold(stacks, freezeThreshold))
        ApplyFreeze(freezeDuration);
}

void EnemyUnit::ApplyBurn(float dps, float duration, const CombatDamageSource& source)
{
    damage.ApplyBurn(dps, duration, source);
}

void EnemyUnit::ApplyBurn(float dps, float duration)
{
    ApplyBurn(dps, duration, CombatDamageSource::Anonymous(CombatDamageKind::Burn, CombatContextId));
}

bool EnemyUnit::HasBurn() const
{
    return DamageOverTime().HasBurn(StatusTime());
}

bool EnemyUnit::ApplyEquipmentBreach(const CombatDamageSource& source, const InstanceId& itemId)
{
    return equipmentEffects.ApplyBreach(source, itemId, false);
}

bool EnemyUnit::ApplyCapturedEquipmentBreach(const ArtifactAttackSnapshot& attack, const CombatDamageSource& source,
                                             const InstanceId& itemId)
{
    // The snapshot is checked first; if it does not match, no breach is attempted.
    return equipmentEffects.IsCapturedEquipmentEffect(attack, source, itemId, EquipmentIds::BreachSpike) &&
           equipmentEffects.ApplyBreach(source, itemId, true);
}

float EnemyUnit::ApplyEquipmentKnockback(const CombatDamageSource& source, const InstanceId& itemId)
{
    return equipmentEffects.ApplyKnockback(source, itemId, false);
}

float EnemyUnit::ApplyCapturedEquipmentKnockback(const ArtifactAttackSnapshot& attack, const CombatDamageSource& source,
                                                 const InstanceId& itemId)
{
    if (!equipmentEffects.IsCapturedEquipmentEffect(attack, source, itemId, EquipmentIds::WoodenMallet))
        return 0.0f;
    return equipmentEffects.ApplyKnockback(source, itemId, true);
}

void EnemyUnit::FollowSupportSummonerRoute(const EnemyUnit& summoner, int ordinal)
{
    // Copies the summoner's progress along with its path. Call this after Initialize, which would
    // begin a new route and reset the position.
    route = summoner.route;
    // Ordinal 2 stands 0.7 units ahead. The target is the limit, so summons close to a waypoint
    // may share its position.
    const Vec3 position = MoveTowards(summoner.Position(), route.Target(), static_cast<float>(ordinal) * SummonSpacing);
    Object().SetPosition(position);
    appearance.Face(route.Target() - position);
}

} // namespace Keepstone

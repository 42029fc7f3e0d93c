// The two equipment effects that leave state on an enemy. A breach strengthens the next hit; a knockback pushes the
// enemy back along its route, within a budget for each lap so that nothing can hold it in place.
#pragma once

#include "Game/Combat/CombatDamageSource.h"

#include <string_view>

namespace Keepstone
{

class EnemyUnit;
struct ArtifactAttackSnapshot;

/// How an attempt at an effect came out.
namespace EquipmentEffectReason
{
inline constexpr std::string_view Cleared = "cleared";
inline constexpr std::string_view Applied = "applied";
inline constexpr std::string_view DeadOrInactive = "dead_or_inactive";
inline constexpr std::string_view IllegalSourceOrContext = "illegal_source_or_context";
inline constexpr std::string_view InvalidCapturedEffect = "invalid_captured_effect";
inline constexpr std::string_view TargetImmune = "target_immune";
inline constexpr std::string_view EntryLeadIn = "entry_lead_in";
inline constexpr std::string_view NoFormalRoute = "no_formal_route";
inline constexpr std::string_view SharedImmunity = "shared_immunity";
inline constexpr std::string_view LapBudgetExhausted = "lap_budget_exhausted";
inline constexpr std::string_view LapStart = "lap_start";
inline constexpr std::string_view InvalidRoute = "invalid_route";
inline constexpr std::string_view NoRouteMovement = "no_route_movement";
inline constexpr std::string_view BudgetClipped = "budget_clipped";
inline constexpr std::string_view LapStartClipped = "lap_start_clipped";
} // namespace EquipmentEffectReason

class EnemyEquipmentEffects
{
public:
    struct Breach
    {
        CombatDamageSource source;
        InstanceId itemId;
        /// 0 when none is pending.
        double expiresAt = 0.0;
    };

    explicit EnemyEquipmentEffects(EnemyUnit& enemy) : enemy(enemy) {}

    /// Whether a successful proc of the captured attack vouches for the effect. Such an effect is `captured`: it
    /// holds even when its hero has left the battlefield since.
    bool IsCapturedEquipmentEffect(const ArtifactAttackSnapshot& attack, const CombatDamageSource& source,
                                   const InstanceId& itemId, std::string_view equipmentId);

    /// Replaces a pending breach.
    bool ApplyBreach(const CombatDamageSource& source, const InstanceId& itemId, bool captured);
    /// Clears a breach that has lapsed.
    bool HasBreach();

    void ClearBreach();
    const Breach& PendingBreach() const { return breach; }

    /// Pushes the enemy back, never past the start of its lap. Returns the distance, in world units.
    float ApplyKnockback(const CombatDamageSource& source, const InstanceId& itemId, bool captured);
    void ResetKnockbackBudget();
    float KnockbackUsedDistance() const { return usedKnockbackDistance; }
    int KnockbackLoop() const { return lastKnockbackLoop; }
    double KnockbackImmuneUntil() const { return nextKnockbackTime; }

    void Clear();
    std::string_view LastReason() const { return lastReason; }

private:
    bool CanApplyEquipmentEffect(const CombatDamageSource& source, const InstanceId& itemId, bool captured);
    bool CanBeKnockedBack();
    bool MoveBackTo(float lapProgress);
    /// Records the reason and returns false.
    bool Refuse(std::string_view reason);

    EnemyUnit& enemy;
    Breach breach;
    double nextKnockbackTime = 0.0;
    float usedKnockbackDistance = 0.0f;
    int lastKnockbackLoop = 0;
    std::string_view lastReason;
};

} // namespace Keepstone

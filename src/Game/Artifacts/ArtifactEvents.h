// What the artifact engine reports as it works. Each event is raised from inside the operation that it describes.
#pragma once

#include "Engine/Base/Event.h"
#include "Game/Artifacts/ArtifactAttackSnapshot.h"

#include <cstdint>
#include <string_view>

namespace Keepstone
{

struct ArtifactProcObservation
{
    std::int64_t Serial = 0;
    int HeroId = 0;
    int ContextId = 0;
    int Stage = 0;
    InstanceId ItemId;
    std::string_view EquipmentId;
    float Probability = 0.0f;
    float Sample = 0.0f;
    bool Success = false;
    bool IsGoldTarget = false;
    CombatDamageKind TriggerKind = CombatDamageKind::Basic;
    std::int64_t ParentCastId = 0;
};

struct ArtifactHitObservation
{
    CombatDamageSource Source;
    double Time = 0.0;
    int Segment = 0;
    int EnemyId = 0;
    float ActualDamage = 0.0f;
};

struct RegularImpactEffectObservation
{
    std::int64_t Serial = 0;
    int EnemyId = 0;
    std::string_view EquipmentId;
    InstanceId ItemId;
    std::string_view Reason;
    bool Applied = false;
    float Distance = 0.0f; ///< Of a knockback; 0 for a breach.
    CombatDamageSource Source;
};

struct ArtifactEvents
{
    /// Every roll, won or lost, in proc order.
    Event<const ArtifactProcObservation&> ProcEvaluated;

    /// A basic hit, or the strike of a skill, was captured and all its procs rolled.
    Event<const ArtifactAttackSnapshot&> MainHitCaptured;
    Event<const ArtifactAttackSnapshot&> SkillHitCaptured;

    /// One segment of an effect struck one enemy.
    Event<const ArtifactHitObservation&> SegmentResolved;

    /// A cast consumed runes: the hero, the power gained, and the potency lost above the cap.
    Event<HeroUnit&, float, float> RunesConsumed;

    /// A breach or knockback proc succeeded, whether the enemy then took the effect or not.
    Event<const RegularImpactEffectObservation&> RegularImpactResolved;
};

} // namespace Keepstone

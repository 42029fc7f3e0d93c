// Who dealt a piece of damage. The record is captured once, when an attack or a cast begins, and then travels by
// value through projectiles, burns, procs and the kill settlement, so it outlives the hero that it names.
#pragma once

#include "Core/Data/InstanceId.h"
#include "Engine/Base/Handle.h"

#include <compare>
#include <cstdint>
#include <span>

namespace Keepstone
{

class HeroUnit;

enum class CombatDamageKind : std::int32_t
{
    Basic,
    Split,
    Ricochet,
    Chase,
    Passive,
    Active,
    Artifact,
    Burn,
    Aftershock,
    System,
    ActiveEquipment,
};

/// The member's name. Empty for a value outside the enumeration.
std::string_view ToString(CombatDamageKind kind);
std::span<const std::string_view> EnumNames(CombatDamageKind);

struct CombatDamageSource
{
    static constexpr float NoPanelAttack = -1.0f;

    Handle<HeroUnit> Hero;
    int HeroId = 0;
    /// The event serial of the volley, cast or proc; 0 when there is none.
    std::int64_t CastId = 0;
    /// The item that produced the damage; empty when there is none.
    InstanceId ItemInstanceId;
    CombatDamageKind Kind = CombatDamageKind::Basic;
    int ContextId = 0;
    /// Extra damage against bosses and elites, as a fraction.
    float BossBonus = 0.0f;
    /// Spawn id of the gold target that the hero was assigned; 0 outside a gold stage.
    int GoldTargetId = 0;
    float PanelAttack = NoPanelAttack;
    bool HasPanelAttackSnapshot = false;

    CombatDamageSource() = default;

    /// A panel attack that is negative or not finite means "no snapshot".
    CombatDamageSource(Handle<HeroUnit> hero, int heroId, std::int64_t castId, InstanceId itemInstanceId,
                       CombatDamageKind kind, int contextId, float bossBonus, int goldTargetId, float panelAttack);

    /// Snapshots the hero, which may be null, and the run. A cast id of 0 takes a fresh event serial.
    static CombatDamageSource Capture(HeroUnit* hero, CombatDamageKind kind, std::int64_t castId = 0,
                                      InstanceId itemInstanceId = {});

    /// Damage that no hero dealt.
    static CombatDamageSource Anonymous(CombatDamageKind kind, int contextId);

    CombatDamageSource WithKind(CombatDamageKind kind) const;

    /// Whether burns from the two sources count as one entry of a damage-over-time pool.
    bool SameContribution(const CombatDamageSource& other) const;

    /// The order in which contributions are settled. The context takes no part in it.
    static std::weak_ordering Compare(const CombatDamageSource& a, const CombatDamageSource& b);
};

} // namespace Keepstone

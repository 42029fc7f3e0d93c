/*
 * Builds, copies and orders the records that say who dealt damage. Capture reads the hero's stats
 * and, if a run exists, its ids; Anonymous fills in only kind and context. Compare defines the
 * settlement order, and SameContribution builds on it to decide whether two records merge, so a
 * change to one affects the other.
 */
#include "Game/Combat/CombatDamageSource.h"

#include "Core/Data/EnumText.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

#include <cmath>
#include <tuple>

namespace Keepstone
{
namespace
{

/// Puts NaN before every number, and equal to itself.
std::weak_ordering CompareBonus(float a, float b)
{
    // With a NaN and b 1, false is compared with true, which puts a first; two NaNs come out
    // equal. Without this, NaN would tie with every number and break the ordering.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(b) <=> std::isnan(a);
    // Comparing floats directly gives a partial ordering, which does not convert to a weak one.
    // For 2 and 1 this compares true with false: greater.
    return (a > b) <=> (a < b);
}

// Kept in the order of the enumeration, so a new kind needs its name at the same position.
constexpr std::string_view KindNames[] = {
    "Basic",    "Split", "Ricochet",   "Chase",  "Passive",         "Active",
    "Artifact", "Burn",  "Aftershock", "System", "ActiveEquipment",
};

} // namespace

std::span<const std::string_view> EnumNames(CombatDamageKind)
{
    return KindNames;
}

std::string_view ToString(CombatDamageKind kind)
{
    return GetEnumName(kind);
}

CombatDamageSource::CombatDamageSource(Handle<HeroUnit> hero, int heroId, std::int64_t castId,
                                       InstanceId itemInstanceId, CombatDamageKind kind, int contextId, float bossBonus,
                                       int goldTargetId, float panelAttack)
    : Hero(hero),
      HeroId(heroId),
      CastId(castId),
      ItemInstanceId(itemInstanceId),
      Kind(kind),
      ContextId(contextId),
      BossBonus(bossBonus),
      GoldTargetId(goldTargetId),
      HasPanelAttackSnapshot(std::isfinite(panelAttack) && panelAttack >= 0.0f)
{
    // A rejected value leaves the default NoPanelAttack in place, so NaN is never stored. Zero is
    // a valid snapshot.
    if (HasPanelAttackSnapshot)
        PanelAttack = panelAttack;
}

CombatDamageSource CombatDamageSource::Capture(HeroUnit* hero, CombatDamageKind kind, std::int64_t castId,
                                               InstanceId itemInstanceId)
{
    const HeroStats* stats = hero ? hero->stats.get() : nullptr;
    const float bossBonus = stats ? stats->bossDamageBonus : 0.0f;
    const float panelAttack = stats ? stats->damage : NoPanelAttack;

    // The zeros for hero id, context and gold target stay when there is no run to supply them.
    CombatDamageSource source(hero, 0, castId, itemInstanceId, kind, 0, bossBonus, 0, panelAttack);
    if (GameManager* run = GameManager::Instance())
    {
        source.HeroId = run->GetHeroCombatId(hero);
        // Each capture without a cast id uses up a serial, so hits that should share one must be
        // given the same id.
        if (castId == 0)
            source.CastId = run->Artifacts().NextEventSerial();
        source.ContextId = run->ActiveCombatContextId();
        source.GoldTargetId = run->GetAssignedGoldTargetId(hero);
    }
    return source;
}

CombatDamageSource CombatDamageSource::Anonymous(CombatDamageKind kind, int contextId)
{
    CombatDamageSource source;
    source.Kind = kind;
    source.ContextId = contextId;
    return source;
}

CombatDamageSource CombatDamageSource::WithKind(CombatDamageKind kind) const
{
    CombatDamageSource copy = *this;
    copy.Kind = kind;
    return copy;
}

bool CombatDamageSource::SameContribution(const CombatDamageSource& other) const
{
    // Compare leaves the context out, so it is checked here: equal records from different contexts
    // must not merge.
    return ContextId == other.ContextId && std::is_eq(Compare(*this, other));
}

std::weak_ordering CombatDamageSource::Compare(const CombatDamageSource& a, const CombatDamageSource& b)
{
    // The boss bonus only breaks ties. Gold target and panel attack are not compared, so records
    // that differ only there still count as equal.
    const std::weak_ordering order = std::tie(a.HeroId, a.CastId, a.Kind, a.ItemInstanceId) <=>
                                     std::tie(b.HeroId, b.CastId, b.Kind, b.ItemInstanceId);
    return std::is_neq(order) ? order : CompareBonus(a.BossBonus, b.BossBonus);
}

} // namespace Keepstone

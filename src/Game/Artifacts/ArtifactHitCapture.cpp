/*
 * Turns a hit into a snapshot that effects can still read after the hero or the target has
 * changed. Capture first freezes the target, stats and geometry, since the proc sources are built
 * from them. CollectProcs then makes the proc entries from the sorted items, and RollProcs decides
 * each one. The two passes stay apart because a later item may still raise the chance of an
 * earlier entry. The finished snapshot goes to the listeners before it is returned.
 */
#include "Game/Artifacts/ArtifactHitCapture.h"

#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Game/Artifacts/ArtifactArena.h"
#include "Game/Artifacts/ArtifactContext.h"
#include "Game/Artifacts/Effects/ProcKinds.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroStatRules.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

using Hit = ArtifactHitCapture::Hit;

// Compared with a squared length, so hero and target count as being in one place when they are
// within 0.0001 units.
constexpr float SamePlaceSquared = 1e-8f;
constexpr float MaxCriticalAssociationBonus = 0.75f;
constexpr float CriticalAssociationShare = 0.5f;

void Freeze(const Hit& hit, const GameManager& run, ArtifactAttackSnapshot& attack)
{
    attack.Hero = hit.hero;
    attack.Main = hit.main;
    attack.MainId = hit.main.stableSpawnId;
    attack.TriggerKind = hit.triggerKind;
    attack.ParentCastId = hit.triggerKind == CombatDamageKind::ActiveEquipment ? hit.source.CastId : 0;
    // A hit on a gold target names that target itself; any other hit takes the one that the run
    // has assigned to the hero.
    attack.GoldTargetId = hit.main.isGoldTarget ? attack.MainId : run.GetAssignedGoldTargetId(&hit.hero);
    attack.Stats = hit.stats;
    attack.Origin = Vec2(hit.hero.Position());
    attack.Impact = Vec2(hit.main.Position());

    const Vec2 line = attack.Impact - attack.Origin;
    // A line of almost no length has no usable direction, so the hero's facing stands in and
    // effects still get a unit vector.
    attack.Direction = LengthSquared(line) > SamePlaceSquared ? Normalized(line) : hit.hero.CombatFacingDirection();
}

/// A basic hit reads the hero as it is now; the strike of a skill goes by what its cast captured.
CombatDamageSource CaptureProcSource(const Hit& hit, const ArtifactAttackSnapshot& attack, CombatDamageKind kind,
                                     const InstanceId& item)
{
    // Needs the serial, stats and gold target already in the snapshot, so Freeze has to run first.
    if (attack.TriggerKind == CombatDamageKind::Basic)
        return CombatDamageSource::Capture(&hit.hero, kind, attack.Serial, item);
    const CombatDamageSource& parent = hit.source;
    return {attack.Hero,      parent.HeroId,       attack.Serial,      item, kind, parent.ContextId,
            parent.BossBonus, attack.GoldTargetId, attack.Stats.damage};
}

/// Any hit turns the sigil to its target, whatever the roll will give. Returns the stacks already on that target.
int TurnFocus(HunterFocus& focus, int targetId, double now)
{
    // A new target or a lapsed focus starts again from 0 stacks. With 3 stacks on enemy 7, a hit
    // on enemy 9 leaves target 9 with 0 stacks and returns 0. Stacks are not added here.
    if (focus.Target != targetId || focus.Expires <= now)
        focus = {.Target = targetId};
    return focus.Stacks;
}

// The part of the crit chance that comes from the hero's passive; 0 for a hero without a
// definition or of another type.
float GetInnateCritChance(const HeroUnit& hero)
{
    if (!hero.def || hero.def->heroType != HeroType::Vera)
        return 0.0f;
    return HeroStatRules::PassiveCritChance(HeroPassiveKind::CriticalStrike, hero.SkillTier());
}

} // namespace

ArtifactAttackPtr ArtifactHitCapture::Capture(const Hit& hit, ArtifactContext& context, std::int64_t serial)
{
    const auto attack = MakeRecycled<ArtifactAttackSnapshot>();
    attack->ContextId = context.Id();
    attack->Serial = serial;
    attack->Time = context.Time();
    Freeze(hit, arena.Run(), *attack);

    // The sorted order also decides which of several pooled items comes first and so lends its id
    // and stage to their shared entry. The snapshot gets its own list, because wornItems is filled
    // anew by the next capture.
    EquipmentEconomy::SortByIdentity(hit.hero.equipment, wornItems);
    attack->EquippedItems.assign(wornItems.begin(), wornItems.end());
    CollectProcs(hit, context, *attack);
    RollProcs(hit, *attack);

    const ArtifactEvents& events = arena.Events();
    (hit.triggerKind == CombatDamageKind::Basic ? events.MainHitCaptured : events.SkillHitCaptured).Raise(*attack);
    return attack;
}

float ArtifactHitCapture::CriticalAssociation(float chance, float multiplier)
{
    // A chance of 0.4 with a multiplier of 2 gives 0.4 * 0.5 * 1 = 0.2, so a factor of 1.2. A
    // chance of 1 with a multiplier of 3 would give a bonus of 1, which is cut to 0.75. A
    // multiplier below 1 adds nothing and never weakens the thrust.
    const float bonus = Clamp01(chance) * CriticalAssociationShare * std::max(0.0f, multiplier - 1.0f);
    return 1.0f + std::min(MaxCriticalAssociationBonus, bonus);
}

void ArtifactHitCapture::CollectProcs(const Hit& hit, ArtifactContext& context, ArtifactAttackSnapshot& attack)
{
    for (const EquippedItemPtr& item : attack.EquippedItems)
    {
        const ProcKind* kind = FindProcKind(item->definition->equipmentId);
        const int stage = ArtifactEquipmentRules::GetStage(item);
        // An artifact at stage 0 has no proc, but other equipment at stage 0 keeps its own.
        if (!kind || (stage == 0 && ArtifactEquipmentRules::IsArtifact(item)))
            continue;

        const auto earlier = std::ranges::find(attack.Procs, kind->id, &ArtifactProcSnapshot::Id);
        // Pooled items of one kind share a single roll: two with a chance of 0.2 make one entry of
        // 0.4, capped at 1. Items that are not pooled get an entry and a roll each.
        if (kind->pooled && earlier != attack.Procs.end())
        {
            earlier->Probability = Clamp01(earlier->Probability + kind->chance);
            continue;
        }

        ArtifactProcSnapshot& proc = attack.Procs.emplace_back();
        proc.Id = kind->id;
        proc.ItemId = item->instanceId;
        // A pooled entry may stand for several items, so it points to none, though ItemId still
        // names the first.
        proc.Item = kind->pooled ? nullptr : item;
        proc.Stage = stage;
        proc.Probability = kind->chance;
        proc.Source = CaptureProcSource(hit, attack, kind->damageKind.value_or(hit.triggerKind), proc.ItemId);
        if (proc.Id == EquipmentIds::HunterKingSigil)
        {
            // The index creates an empty focus on an item's first hit. This runs while collecting,
            // so the prior stacks are in the snapshot before any roll.
            proc.PriorFocus = TurnFocus(context.Focus[proc.ItemId], attack.MainId, context.Time());
            proc.CriticalAssociation = CriticalAssociation(GetInnateCritChance(hit.hero) + attack.Stats.critChance,
                                                           attack.Stats.critDamageMultiplier);
        }
    }
}

void ArtifactHitCapture::RollProcs(const Hit& hit, ArtifactAttackSnapshot& attack)
{
    for (ArtifactProcSnapshot& proc : attack.Procs)
    {
        proc.Sample = arena.NextSample();
        // The comparison is strict: a sample of 0.25 loses against a probability of 0.25, and a
        // probability of 0 cannot win with a sample of 0.
        proc.Success = proc.Sample < proc.Probability;
        arena.Events().ProcEvaluated.Raise({
            .Serial = attack.Serial,
            .HeroId = hit.source.HeroId,
            .ContextId = attack.ContextId,
            .Stage = proc.Stage,
            .ItemId = proc.ItemId,
            .EquipmentId = proc.Id,
            .Probability = proc.Probability,
            .Sample = proc.Sample,
            .Success = proc.Success,
            .IsGoldTarget = hit.main.isGoldTarget,
            .TriggerKind = attack.TriggerKind,
            .ParentCastId = attack.ParentCastId,
        });
    }
}

} // namespace Keepstone

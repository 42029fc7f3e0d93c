/*
 * Captures hero hits with their equipment procs, then plays the successful ones on a clock kept
 * per combat context. A capture checks hero and target and returns a snapshot; executing it
 * applies breach and knockback at once and schedules the other effects, whose later segments run
 * from Tick. The arena is shared by all contexts, and its closed flag is what marks the whole
 * engine as cleared. Segments can end the run from inside a call, so that flag is read again after
 * effects have run.
 */
#include "Game/Artifacts/ArtifactCombatSystem.h"

#include "Core/Data/EquipmentIds.h"
#include "Game/Artifacts/ArtifactArena.h"
#include "Game/Artifacts/ArtifactContext.h"
#include "Game/Artifacts/ArtifactHitCapture.h"
#include "Game/Artifacts/ArtifactMarkers.h"
#include "Game/Artifacts/ArtifactRunes.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"
#include "Game/Artifacts/Effects/RuneSwords.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

#include <algorithm>

namespace Keepstone
{

// The arena receives this object as its event sink and the capture refers to the arena, so the
// arena must be built first, as the member order ensures.
ArtifactCombatSystem::ArtifactCombatSystem(GameManager& run, std::unique_ptr<ArtifactVisuals> visuals,
                                           std::function<float()> random)
    : manager(run),
      arena(std::make_unique<ArtifactArena>(run, *this, std::move(visuals), std::move(random))),
      capture(std::make_unique<ArtifactHitCapture>(*arena))
{
}

// Defined here because the header only declares the classes held by unique_ptr, and deleting them
// needs their full types.
ArtifactCombatSystem::~ArtifactCombatSystem() = default;

double ArtifactCombatSystem::GetContextTime(int contextId) const
{
    // Looks the id up instead of calling GetContext, so a mere question does not create a context;
    // an unknown id reads as time 0.
    const auto context = contexts.find(contextId);
    return context != contexts.end() ? context->second->Time() : 0.0;
}

int ArtifactCombatSystem::PendingEventCount(int contextId) const
{
    const auto context = contexts.find(contextId);
    return context != contexts.end() ? context->second->PendingEventCount() : 0;
}

void ArtifactCombatSystem::Tick(float deltaTime)
{
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (!(deltaTime > 0.0f) || IsCleared())
        return;
    // Without active combat no clock advances, so pending segments wait and keep their due times.
    if (!manager.IsCombatContextActive(manager.ActiveCombatContextId()))
    {
        arena->Visuals().SetActiveContext(ArtifactVisuals::NoContext);
        return;
    }

    ArtifactContext& context = ActiveContext();
    const double end = context.Time() + double{deltaTime};
    arena->ForgetPositions();
    context.RunUntil(end);
    // A segment may have called Clear during the run, which resets this context and clears the
    // visuals; nothing may be drawn after that.
    if (IsCleared())
        return;
    SyncPersistentVisuals(*arena, context);
    arena->Visuals().Update({context.Id(), end});
}

ArtifactAttackPtr ArtifactCombatSystem::CaptureMainHit(HeroUnit* hero, EnemyUnit* main)
{
    if (!CanCapture(hero, main) || !hero->stats)
        return nullptr;
    const auto source = CombatDamageSource::Capture(hero, CombatDamageKind::Basic);
    return CaptureEquipmentHit(*hero, *main, *hero->stats, source, CombatDamageKind::Basic);
}

// Uses the stats passed in for the cast, not the hero's present ones, and accepts only a source
// that names this very hero, its combat id and a positive cast id.
ArtifactAttackPtr ArtifactCombatSystem::CaptureSkillHit(HeroUnit* hero, EnemyUnit* main, const HeroStatsPtr& castStats,
                                                        const CombatDamageSource& castSource)
{
    if (!CanCapture(hero, main) || !castStats)
        return nullptr;
    const bool isOwnCast = castSource.Kind == CombatDamageKind::Active && castSource.Hero.Get() == hero &&
                           castSource.HeroId == manager.GetHeroCombatId(hero) && castSource.CastId > 0;
    if (!isOwnCast)
        return nullptr;
    return CaptureEquipmentHit(*hero, *main, *castStats, castSource, CombatDamageKind::ActiveEquipment);
}

void ArtifactCombatSystem::ExecuteMainHit(const ArtifactAttackPtr& attack)
{
    // The flag is set before anything runs, so a second call, even one made from within an effect,
    // finds the snapshot spent.
    if (!attack || std::exchange(attack->Executed, true))
        return;
    // These two act immediately, without the clock, and also report an outcome when the engine is
    // already cleared. That is why the check comes after them.
    ExecuteRegularImpact(*attack, EquipmentIds::BreachSpike);
    ExecuteRegularImpact(*attack, EquipmentIds::WoodenMallet);
    if (IsCleared())
        return;

    // The context is the one the hit was captured in, which need not be the active one any more.
    ArtifactContext& context = GetContext(attack->ContextId);
    for (const ArtifactProcSnapshot& proc : attack->Procs)
    {
        const ProcKind* kind = proc.Success ? FindProcKind(proc.Id) : nullptr;
        if (!kind || !kind->createEffect)
            continue;
        // All effects are queued before any runs, so the queue's order by time, serial and item
        // decides who goes first, not the order of this loop.
        context.Schedule({
            .Due = attack->Time,
            .Serial = attack->Serial,
            .Item = proc.ItemId,
            .Effect = kind->createEffect({*arena, context, attack, proc}),
            .StartsEffect = true,
        });
    }
    // Enemies may have moved since the last tick, so the first segments need fresh positions.
    arena->ForgetPositions();
    context.RunDueEvents();
}

void ArtifactCombatSystem::ShowFixedMainHit(int contextId, Vec2 impact)
{
    if (!IsCleared())
        arena->Visuals().FixedMainHitSpark({contextId, GetContextTime(contextId)}, impact);
}

float ArtifactCombatSystem::ConsumeRunes(HeroUnit* hero, std::int64_t activeSerial)
{
    return hero && !IsCleared() ? ArtifactRunes::Consume(*arena, ActiveContext(), *hero, activeSerial) : 0.0f;
}

void ArtifactCombatSystem::SubmitRuneSwords(HeroUnit* hero, std::int64_t activeSerial, float runePower,
                                            const HeroStatsPtr& preBuffStats)
{
    // Zero power means no runes were spent, and then no swords appear.
    if (runePower > 0.0f && hero && preBuffStats && !IsCleared())
        MakeRecycled<RuneSwords>(*arena, ActiveContext(), *hero, activeSerial, runePower, *preBuffStats)->Start();
}

std::string ArtifactCombatSystem::GetRuneSummary(const HeroUnit* hero)
{
    return hero ? ArtifactRunes::Summarize(ActiveContext(), *hero) : std::string();
}

void ArtifactCombatSystem::ClearUnconsumed(const EquippedItemPtr& item)
{
    if (!item || item->instanceId.IsEmpty())
        return;
    // Every context is searched, as the item may have stored focus or runes in more than one.
    // Scheduled events are left alone.
    for (const auto& [id, context] : contexts)
    {
        context->Focus.erase(item->instanceId);
        context->Runes.erase(item->instanceId);
    }
    arena->Visuals().ClearItem(item->instanceId);
}

void ArtifactCombatSystem::DiscardContext(int contextId)
{
    // Only enemies of this context lose their equipment state. The context itself is reset, not
    // closed, so it can be used again from time 0.
    for (const Handle<EnemyUnit>& enemy : manager.Enemies())
    {
        if (enemy && enemy->CombatContextId == contextId)
            enemy->ClearEquipmentTargetState();
    }
    GetContext(contextId).Reset();
    arena->Visuals().DiscardContext(contextId);
}

void ArtifactCombatSystem::Clear()
{
    for (const Handle<EnemyUnit>& enemy : manager.Enemies())
    {
        if (enemy)
            enemy->ClearEquipmentTargetState();
    }
    // Contexts are closed but stay in the map, since the caller may be a segment that still holds
    // a reference to one.
    for (const auto& [id, context] : contexts)
        context->Close();
    arena->Close();
}

bool ArtifactCombatSystem::IsCleared() const
{
    return arena->IsClosed();
}

ArtifactContext& ArtifactCombatSystem::GetContext(int contextId)
{
    // The subscript inserts an empty pointer for a new id, which is filled at once. The context
    // lives on the heap, so its address holds while the map grows.
    std::unique_ptr<ArtifactContext>& context = contexts[contextId];
    if (!context)
        context = std::make_unique<ArtifactContext>(contextId);
    return *context;
}

ArtifactContext& ArtifactCombatSystem::ActiveContext()
{
    return GetContext(manager.ActiveCombatContextId());
}

bool ArtifactCombatSystem::CanCapture(const HeroUnit* hero, const EnemyUnit* main) const
{
    return !IsCleared() && hero && main && main->currentHp > 0.0f && manager.IsHeroDeployed(hero);
}

ArtifactAttackPtr ArtifactCombatSystem::CaptureEquipmentHit(HeroUnit& hero, EnemyUnit& main, const HeroStats& stats,
                                                            const CombatDamageSource& legal,
                                                            CombatDamageKind triggerKind)
{
    if (!manager.IsDamageTargetLegal(legal, &main))
        return nullptr;
    // The serial is drawn only after the checks, so a refused hit uses up no number.
    return capture->Capture({hero, main, stats, legal, triggerKind}, ActiveContext(), NextEventSerial());
}

/// Only the first successful item of a kind acts.
void ArtifactCombatSystem::ExecuteRegularImpact(const ArtifactAttackSnapshot& attack, std::string_view id)
{
    const auto proc = std::ranges::find_if(
        attack.Procs, [id](const ArtifactProcSnapshot& rolled) { return rolled.Success && rolled.Id == id; });
    // Nothing is reported when the item did not succeed; an event means that an impact was at
    // least attempted.
    if (proc == attack.Procs.end())
        return;

    // Filled in for the failing case beforehand: if the target is gone or the engine cleared, the
    // outcome goes out with this reason and Applied left as it was.
    RegularImpactEffectObservation outcome{
        .Serial = attack.Serial,
        .EnemyId = attack.MainId,
        .EquipmentId = id,
        .ItemId = proc->ItemId,
        .Reason = IsCleared() ? "battle_context_ended" : "target_dead_or_gone",
        .Source = proc->Source,
    };
    if (EnemyUnit* target = attack.Main.Get(); target && !IsCleared())
    {
        if (id == EquipmentIds::BreachSpike)
        {
            outcome.Applied = target->ApplyCapturedEquipmentBreach(attack, proc->Source, proc->ItemId);
        }
        else
        {
            outcome.Distance = target->ApplyCapturedEquipmentKnockback(attack, proc->Source, proc->ItemId);
            // Knockback counts as applied only if the enemy really moved; a distance of 0 is
            // reported as not applied.
            outcome.Applied = outcome.Distance > 0.0f;
        }
        // Must follow the application, as the target holds the reason of its latest effect only.
        outcome.Reason = target->LastEquipmentEffectReason();
    }
    RegularImpactResolved.Raise(outcome);
}

} // namespace Keepstone

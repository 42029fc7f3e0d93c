/*
 * Turns skill damage and casts into cues along three paths. Hits go through ObserveSkillDamage to
 * QueueHit, which spaces them per cast. Blade storms run on the hero's own events, with one pair
 * of subscriptions per hero. Sword souls and frost novas get a tracker per hero and combat
 * context, which TickSkillFeedback polls until it reports that it is done, so these states stay
 * silent without regular ticks. A FlameStorm's direct hit must be seen before its burns, because
 * it records the cast by which they are recognised.
 */
#include "Audio/Run/SkillFeedback.h"

#include "Audio/Run/CombatClips.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{
namespace
{

struct HitSound
{
    float interval; ///< Between the hit cues of one cast.
    float gain;
};

constexpr HitSound DirectHit{0.12f, 0.6f};
constexpr HitSound LateBurn{0.65f, 0.3f};

struct StateSound
{
    // Counted from the creation of the tracker, not from the first tick that finds the state.
    float firstPulseDelay;
    float pulseInterval;
    float sustainGain;
    float endGain;
};

// A soul tracked from second 20 first pulses at 20.65, and again 1.25 seconds after that pulse was
// taken.
constexpr StateSound Soul{0.65f, 1.25f, 0.3f, 0.38f};
constexpr StateSound Frost{0.45f, 0.9f, 0.28f, 0.4f};

constexpr auto State = SkillAudioCue::Kind::State;

/// The hero's tracker in that context; a new one first pulses after the delay.
template <typename T>
T& TrackerOf(std::vector<T>& trackers, Handle<HeroUnit> hero, int context, float delay)
{
    // A repeated cast in the same context finds the old tracker and keeps its rhythm instead of
    // starting the delay anew.
    const auto found =
        std::ranges::find_if(trackers, [&](const T& t) { return t.Hero == hero && t.Context == context; });
    return found != trackers.end() ? *found : trackers.emplace_back(T{{hero, context, RunEar::Now() + delay}});
}

// The next pulse counts from now, not from the time that was due, so a late frame causes no burst
// of missed pulses.
bool TakePulse(float& nextPulse, float interval)
{
    if (RunEar::Now() < nextPulse)
        return false;
    nextPulse = RunEar::Now() + interval;
    return true;
}

} // namespace

bool SkillFeedback::ObserveSkillDamage(EnemyUnit& enemy, const CombatDamageSource& source)
{
    if (!source.Hero || !source.Hero->def)
        return false;
    const HeroActiveKind skill = source.Hero->def->activeKind;
    const SkillImpactKey key{source.CastId, source.HeroId, source.ContextId};

    if (source.Kind == CombatDamageKind::Burn)
    {
        // A burn whose cast was not recorded by a direct hit is reported as not ours, which leaves
        // it to the generic hit cue.
        if (skill != HeroActiveKind::FlameStorm || skillFlameCasts.Find(key) == nullptr)
            return false;
        // While the cast is still active its burns add no cue, yet they count as skill damage and
        // keep the generic cue away.
        if (!source.Hero->IsFlameStormCastActive(source.CastId))
            QueueHit(enemy, source, CombatClips::Fire);
        return true;
    }
    if (source.Kind != CombatDamageKind::Active)
        return false;

    if (skill == HeroActiveKind::FlameStorm)
        skillFlameCasts[key] = true;
    else if (skill == HeroActiveKind::FrostNova)
        FollowFrostTarget(enemy, source);
    // A skill without a hit clip stays silent here but is still claimed as skill damage.
    if (const std::string_view clip = CombatClips::ForSkillHit(skill); !clip.empty())
        QueueHit(enemy, source, clip);
    return true;
}

void SkillFeedback::ObserveSkillStateCast(HeroUnit& hero)
{
    if (hero.def->activeKind == HeroActiveKind::BladeStorm)
        FollowBladeStorm(hero);
    else if (hero.def->activeKind == HeroActiveKind::SwordSoulAwakening)
        TrackerOf(skillSouls, hero, ear.run->ActiveCombatContextId(), Soul.firstPulseDelay);
}

void SkillFeedback::TickSkillFeedback()
{
    // Walks backwards so that an erase moves only trackers already visited: when index 1 of three
    // goes, the old index 2 slides down after its turn.
    const auto tickNewestFirst = [this](auto& trackers) {
        for (auto index = std::ssize(trackers); index-- > 0;)
        {
            if (!Tick(trackers.begin()[index]))
                trackers.erase(trackers.begin() + index);
        }
    };
    tickNewestFirst(skillSouls);
    tickNewestFirst(skillFrosts);
}

void SkillFeedback::ClearSkillFeedback()
{
    skillBladeOwners.clear();
    skillSouls.clear();
    skillFrosts.clear();
    skillFlameCasts.Clear();
}

// The key holds no enemy, so all enemies hit by one cast share one rhythm. After a direct hit
// queued at second 10, another at 10.05 is dropped and one at 10.15 may sound.
void SkillFeedback::QueueHit(const EnemyUnit& enemy, const CombatDamageSource& source, std::string_view clip)
{
    const HitSound& sound = source.Kind == CombatDamageKind::Burn ? LateBurn : DirectHit;
    const SkillImpactKey key{source.CastId, source.HeroId, source.ContextId};
    // A burn asks on every frame for each of its casts: most asks fall between two pulses and need no camera.
    if (const float* nextPulse = gameplayNextSkillImpact.Find(key); nextPulse != nullptr && RunEar::Now() < *nextPulse)
        return;
    // The view is tested first, so that a hit off screen does not use up the pulse of one on
    // screen.
    if (ear.IsOnScreen(enemy.Position()) && TakePulse(gameplayNextSkillImpact[key], sound.interval))
        queue.Add({.Hero = source.Hero, .Clip = clip, .Position = enemy.Position(), .Gain = sound.gain});
}

void SkillFeedback::FollowBladeStorm(HeroUnit& hero)
{
    // One pair of subscriptions per hero is enough; a second pair would queue each pulse twice.
    const auto [owner, isNew] = skillBladeOwners.try_emplace(hero);
    if (!isNew)
        return;

    owner->second.pulsed = hero.BladeStormDamagePulsed.Subscribe([this](const BladeStormDamagePulseEvent& pulse) {
        if (ear.MaySound() && pulse.Caster && ear.IsOnScreen(pulse.Caster->Position()))
            queue.Add({.Hero = pulse.Caster, .Clip = CombatClips::Slash, .Position = pulse.Caster->Position()});
    });
    owner->second.ended = hero.BladeStormEnded.Subscribe([this](const BladeStormEndedEvent& ended) {
        skillBladeOwners.erase(ended.Caster);
        if (ended.Interrupted)
            queue.Remove(ended.Caster, CombatClips::Slash);
    });
}

void SkillFeedback::FollowFrostTarget(EnemyUnit& enemy, const CombatDamageSource& source)
{
    auto& targets = TrackerOf(skillFrosts, source.Hero, source.ContextId, Frost.firstPulseDelay).Targets;
    // An enemy hit again keeps its entry, and with it the memory of having been frozen.
    if (std::ranges::find(targets, Handle(enemy), &FrostTarget::enemy) == targets.end())
        targets.push_back({enemy});
}

bool SkillFeedback::IsOwnerValid(const Tracker& tracker) const
{
    // A change of the active combat context ends a tracker even when its hero is still there.
    return tracker.Hero && tracker.Hero->IsActiveAndEnabled() && tracker.Context == ear.run->ActiveCombatContextId();
}

// The awakening must hold by the tracker's next tick, or the tracker is dropped without a sound.
bool SkillFeedback::Tick(SoulFeedback& soul)
{
    const bool ownerValid = IsOwnerValid(soul);
    if (ownerValid && soul.Hero->IsSwordSoulAwakened())
    {
        soul.WasActive = true;
        queue.Remove(soul.Hero, CombatClips::SoulEnd);
        // The pulse is taken before the view is tested, so the rhythm runs on while the hero is
        // off screen.
        if (TakePulse(soul.NextPulse, Soul.pulseInterval) && ear.IsOnScreen(soul.Hero->Position()))
            queue.Add({State, soul.Hero, CombatClips::SoulSustain, soul.Hero->Position(), Soul.sustainGain});
        return true;
    }

    queue.Remove(soul.Hero, CombatClips::SoulSustain);
    // The end is heard only if a tick saw the awakening and the hero is still valid in this
    // context.
    if (ownerValid && soul.WasActive && ear.IsOnScreen(soul.Hero->Position()))
        queue.Add({State, soul.Hero, CombatClips::SoulEnd, soul.Hero->Position(), Soul.endGain});
    return false;
}

bool SkillFeedback::Tick(FrostFeedback& frost)
{
    const bool ownerValid = IsOwnerValid(frost);
    // Must run before the loop below, which dereferences each enemy. An invalid owner empties the
    // list, so its tracker ends without an end cue.
    std::erase_if(frost.Targets, [&](const FrostTarget& target) {
        return !ownerValid || !IsLivingIn(target.enemy.Get(), frost.Context);
    });

    bool anyFrozen = false;
    Handle<EnemyUnit> frozenInView;
    Handle<EnemyUnit> thawedInView;
    for (FrostTarget& target : frost.Targets)
    {
        const bool frozen = target.enemy->HasFreeze();
        const bool wasFrozen = std::exchange(target.previouslyFrozen, frozen);
        Handle<EnemyUnit>& inView = frozen ? frozenInView : thawedInView;
        // Keeps the first visible enemy of each sort; one that was not frozen on the last tick
        // either belongs to neither.
        if ((frozen || wasFrozen) && !inView && ear.IsOnScreen(target.enemy->Position()))
            inView = target.enemy;
        anyFrozen = anyFrozen || frozen;
    }

    // One frozen enemy keeps the whole nova going. If another thaws meanwhile, it gets no end cue,
    // since that waits for the tick on which the last freeze is gone.
    if (anyFrozen)
    {
        queue.Remove(frost.Hero, CombatClips::FrostEnd);
        if (TakePulse(frost.NextPulse, Frost.pulseInterval) && frozenInView)
            queue.Add({State, frost.Hero, CombatClips::FrostSustain, frozenInView->Position(), Frost.sustainGain,
                       frozenInView});
        return true;
    }

    queue.Remove(frost.Hero, CombatClips::FrostSustain);
    if (thawedInView)
        queue.Add({State, frost.Hero, CombatClips::FrostEnd, thawedInView->Position(), Frost.endGain, thawedInView});
    return false;
}

} // namespace Keepstone

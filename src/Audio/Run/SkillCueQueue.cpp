/*
 * Holds skill cues for a short time and starts at most one per call of Serve. Add refuses twins
 * and makes room for casts; Serve first drops cues that are out of date, then picks by kind and
 * age. A cue that the stage refuses stays until it expires. Casts are spaced twice, per hero and
 * across all heroes, and both times are set only when a cast has started.
 */
#include "Audio/Run/SkillCueQueue.h"

#include "Audio/Run/CombatClips.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{
namespace
{

using Kind = SkillAudioCue::Kind;

struct KindRules
{
    float lifetime;
    float cooldown;
    int priority;
    // A pointer to the member, so that Play can count every kind with the same line.
    int AudioCounters::* playedCounter;
};

constexpr KindRules RulesOf(Kind kind)
{
    constexpr std::array Rules{
        KindRules{0.6f, 0.16f, 30, &AudioCounters::ActiveSkillCuesPlayed},
        KindRules{0.22f, 0.1f, AudioCue::SkillPriority, &AudioCounters::ActiveSkillImpactCuesPlayed},
        KindRules{0.22f, 0.1f, AudioCue::SkillPriority, &AudioCounters::SkillStateCuesPlayed},
    };
    // Picked by the numeric value of the kind, so the rows must keep the order of the enum.
    return Rules[static_cast<size_t>(kind)];
}

constexpr float CastSpacing = 0.16f;
constexpr float CastSpacingPerHero = 0.35f;

} // namespace

SkillCueQueue::SkillCueQueue(const RunEar& runEar) : ear(runEar)
{
    cues.reserve(Capacity);
}

bool SkillCueQueue::MayCast(Handle<HeroUnit> hero) const
{
    const auto next = gameplayNextHeroSkill.find(hero);
    return next == gameplayNextHeroSkill.end() || RunEar::Now() >= next->second;
}

void SkillCueQueue::Add(SkillAudioCue cue)
{
    AudioCounters& counters = ear.stage.counters;
    // Comes first, so that an expired cue neither counts as a twin nor takes up room.
    counters.SkillCuesExpired += static_cast<int>(std::erase_if(cues, HasExpired));

    const auto isTwin = [&cue](const SkillAudioCue& other) {
        // A hero has one waiting cue per kind, but state cues differ by clip too, so SoulSustain
        // and SoulEnd can wait together.
        return other.Hero == cue.Hero && other.kind == cue.kind && (cue.kind != Kind::State || other.Clip == cue.Clip);
    };
    if (std::ranges::any_of(cues, isTwin))
        return;

    if (cues.size() == Capacity)
    {
        // Cues are appended, so this finds the oldest one that is not a cast. Only a new cast may
        // push it out; when all are casts, the new cue is refused.
        const auto lesser =
            std::ranges::find_if(cues, [](const SkillAudioCue& other) { return other.kind != Kind::Cast; });
        if (cue.kind != Kind::Cast || lesser == cues.end())
        {
            ++counters.SuppressedCueCount;
            return;
        }
        cues.erase(lesser);
    }
    cue.Until = RunEar::Now() + RulesOf(cue.kind).lifetime;
    cues.push_back(cue);
}

void SkillCueQueue::Remove(Handle<HeroUnit> hero, std::string_view clip)
{
    std::erase_if(cues, [&](const SkillAudioCue& cue) { return cue.Hero == hero && cue.Clip == clip; });
    // Play names an owner only for state cues.
    ear.stage.StopOwnedVoices(hero, clip);
}

bool SkillCueQueue::Serve()
{
    std::erase_if(cues, [this](const SkillAudioCue& cue) { return ShouldDrop(cue); });

    const bool castsWait = RunEar::Now() < gameplayNextSkill;
    auto chosen = cues.end();
    for (auto cue = cues.begin(); cue != cues.end(); ++cue)
    {
        // The lower kind wins, and the strict comparison keeps the oldest of equals. While casts
        // wait for their spacing, other kinds may still be chosen.
        if (!(cue->kind == Kind::Cast && castsWait) && (chosen == cues.end() || cue->kind < chosen->kind))
            chosen = cue;
    }
    if (chosen == cues.end())
        return false;
    // The result is true even if the stage refuses, which tells CombatCues::Tick that this frame
    // belongs to the skills.
    if (Play(*chosen))
        cues.erase(chosen);
    return true;
}

bool SkillCueQueue::HasExpired(const SkillAudioCue& cue)
{
    return RunEar::Now() > cue.Until || !cue.Hero;
}

Vec3 SkillCueQueue::PlaceOf(const SkillAudioCue& cue)
{
    // A cast sounds where its hero is now, other kinds where they were recorded. The hero must
    // still exist, which HasExpired tests beforehand.
    return cue.kind == Kind::Cast ? cue.Hero->Position() : cue.Position;
}

bool SkillCueQueue::IsStateStillTrue(const SkillAudioCue& cue) const
{
    if (cue.Clip == CombatClips::SoulSustain || cue.Clip == CombatClips::SoulEnd)
        return cue.Hero->IsSwordSoulAwakened() == (cue.Clip == CombatClips::SoulSustain);

    const EnemyUnit* target = cue.StateTarget.Get();
    return IsLivingIn(target, ear.run->ActiveCombatContextId()) &&
           target->HasFreeze() == (cue.Clip == CombatClips::FrostSustain);
}

bool SkillCueQueue::ShouldDrop(const SkillAudioCue& cue) const
{
    const bool isState = cue.kind == Kind::State;
    // HasExpired must come first, because it proves that the hero exists before it is used.
    if (HasExpired(cue) || (isState && !cue.Hero->IsActiveAndEnabled()))
    {
        ++ear.stage.counters.SkillCuesExpired;
        return true;
    }
    return (isState && !IsStateStillTrue(cue)) || !ear.IsOnScreen(PlaceOf(cue));
}

bool SkillCueQueue::Play(const SkillAudioCue& cue)
{
    const KindRules rules = RulesOf(cue.kind);
    if (!ear.stage.PlayCue({.clip = cue.Clip,
                            .volume = cue.Gain,
                            .cooldown = rules.cooldown,
                            .priority = rules.priority,
                            .position = PlaceOf(cue),
                            .owner = cue.kind == Kind::State ? cue.Hero : nullptr}))
        return false;

    ++(ear.stage.counters.*rules.playedCounter);
    if (cue.kind == Kind::Cast)
    {
        // After a cast at 5.0 any other hero may start one at 5.16, but this hero not before 5.35.
        gameplayNextHeroSkill[cue.Hero] = RunEar::Now() + CastSpacingPerHero;
        gameplayNextSkill = RunEar::Now() + CastSpacing;
    }
    return true;
}

} // namespace Keepstone

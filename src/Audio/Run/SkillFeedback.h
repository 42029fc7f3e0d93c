// What active skills sound like after their cast: their hits, and the states that last (a blade storm's pulses, a
// sword soul's awakening, a frost nova's freeze). It only adds cues to the skill queue and takes them back.
#pragma once

#include "Audio/Run/RecentKeys.h"
#include "Audio/Run/SkillCueQueue.h"
#include "Game/Combat/CombatDamageSource.h"

namespace Keepstone
{

class SkillFeedback
{
public:
    SkillFeedback(const RunEar& runEar, SkillCueQueue& skillQueue) : ear(runEar), queue(skillQueue) {}

    /// True when the damage belongs to an active skill, so that no generic hit cue should follow.
    bool ObserveSkillDamage(EnemyUnit& enemy, const CombatDamageSource& source);
    void ObserveSkillStateCast(HeroUnit& hero);
    void TickSkillFeedback();
    void ClearSkillFeedback();

private:
    static constexpr size_t RememberedCasts = 256;

    struct SkillImpactKey
    {
        int64_t cast = 0;
        int hero = 0;
        int context = 0;

        bool operator==(const SkillImpactKey&) const = default;

        struct Hash
        {
            size_t operator()(const SkillImpactKey& key) const
            {
                return static_cast<size_t>(key.cast) ^ static_cast<size_t>(key.hero) << 40 ^
                       static_cast<size_t>(key.context) << 20;
            }
        };
    };

    /// A hero's lasting state in one combat context.
    struct Tracker
    {
        Handle<HeroUnit> Hero;
        int Context = 0;
        float NextPulse = 0.0f;
    };

    struct SoulFeedback : Tracker
    {
        bool WasActive = false;
    };

    struct FrostTarget
    {
        Handle<EnemyUnit> enemy;
        bool previouslyFrozen = false;
    };

    struct FrostFeedback : Tracker
    {
        std::vector<FrostTarget> Targets;
    };

    struct BladeOwner
    {
        Subscription pulsed;
        Subscription ended;
    };

    void QueueHit(const EnemyUnit& enemy, const CombatDamageSource& source, std::string_view clip);
    void FollowBladeStorm(HeroUnit& hero);
    void FollowFrostTarget(EnemyUnit& enemy, const CombatDamageSource& source);
    bool IsOwnerValid(const Tracker& tracker) const;

    /// Each is false once its tracker is done.
    bool Tick(SoulFeedback& soul);
    bool Tick(FrostFeedback& frost);

    const RunEar& ear;
    SkillCueQueue& queue;
    std::vector<SoulFeedback> skillSouls;
    std::vector<FrostFeedback> skillFrosts;
    std::unordered_map<Handle<HeroUnit>, BladeOwner> skillBladeOwners;
    RecentKeys<SkillImpactKey, RememberedCasts, bool, SkillImpactKey::Hash> skillFlameCasts;
    RecentKeys<SkillImpactKey, RememberedCasts, float, SkillImpactKey::Hash> gameplayNextSkillImpact;
};

} // namespace Keepstone

// A hero's basic attacks. Starting one chooses its targets and rolls its damage; the volley then waits for the
// effect frame of the attack animation. At its release every hit looks at its target again, and a volley that
// reaches anybody gives one point of mana.
#pragma once

#include "Game/Heroes/HeroStatRules.h"
#include "Game/Heroes/HeroTargeting.h"

#include <vector>

namespace Keepstone
{

class HeroVolleys
{
public:
    explicit HeroVolleys(HeroUnit& hero) : hero(hero) {}

    void Reset();

    /// Builds and queues one volley. False when no enemy is in range.
    bool Attack(GameManager& run);

    /// Infinite when no volley is waiting in the active context.
    float TimeUntilRelease(const GameManager& run) const;
    /// Lets time pass and releases what is due. When a release starts a channel, the later volleys wait for its end.
    void UpdateScheduledAttacks(GameManager& run, float elapsed);

    int ResolvedCount() const { return basicAttackCount; }
    float LastResolvedAt() const { return lastBasicAttackAt; }

private:
    static constexpr float Never = -1.0f;

    struct ScheduledHit
    {
        Handle<EnemyUnit> enemy;
        DamageRoll roll;
        /// Basic for the primary hit, the only one with on-hit effects.
        CombatDamageKind kind = CombatDamageKind::Basic;
        /// The enemies that the hit bounces through, itself first; none for a plain hit.
        ChainPtr chain;
    };

    struct ScheduledAttack
    {
        float delay = 0.0f;
        CombatDamageSource source;
        HeroStatsPtr releaseStats;
        std::vector<ScheduledHit> hits;
        /// 0 for a volley without a shockwave.
        float shockwaveRadius = 0.0f;
        std::vector<Handle<EnemyUnit>> shockwaveTargets;
    };

    struct Candidate
    {
        float distance = 0.0f;
        std::size_t listIndex = 0;

        auto operator<=>(const Candidate&) const = default;
    };

    ScheduledAttack& QueueVolley();
    void AddNearestTargets(ScheduledAttack& volley);
    void AddShockwave(const HeroTargeting& targeting, ScheduledAttack& volley);

    void Release(GameManager& run, ScheduledAttack& volley);
    bool ReleaseShockwave(const HeroTargeting& targeting, const ScheduledAttack& volley);
    bool ResolveScheduledHit(GameManager& run, const ScheduledAttack& volley, ScheduledHit& hit);
    bool Retarget(GameManager& run, const ScheduledAttack& volley, ScheduledHit& hit) const;
    bool IsTaken(const EnemyUnit* enemy) const;
    void Deliver(const ScheduledAttack& volley, const ScheduledHit& hit);
    void GainManaFromBasicAttack();

    HeroUnit& hero;
    std::vector<ScheduledAttack> scheduledAttacks;
    /// Volleys started, which times the shockwave.
    int attackCount = 0;
    int basicAttackCount = 0;
    float lastBasicAttackAt = Never;

    // Kept for their capacity
    std::vector<ScheduledAttack> spentVolleys;
    std::vector<EnemyUnit*> inRange;
    std::vector<Candidate> candidates;
    std::vector<const EnemyUnit*> volleyTargets;
};

} // namespace Keepstone

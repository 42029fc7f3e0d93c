// The knight's channel: six evenly spaced strikes, each with its own critical roll, of which every second may proc
// equipment. It moves on to the nearest enemy when it loses its target, and ends early when there is none.
#pragma once

#include "Core/Data/HeroStats.h"
#include "Game/Combat/CombatDamageSource.h"

#include <optional>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class FlowingSlash
{
public:
    /// The attack frame of a slash: a wind-up to the impact frame, then one whole cycle from strike to strike.
    static int AnimationFrameAt(float elapsed, float duration, int frameCount, int impactFrame);

    explicit FlowingSlash(HeroUnit& hero) : hero(hero) {}

    /// Does not start without an enemy in range.
    void Begin(GameManager& run, EnemyUnit* preferred, float seconds, float strikeDamage,
               const CombatDamageSource& castSource, HeroStatsPtr stats);
    void Update(GameManager& run, float deltaTime);
    /// Only a completed slash is followed by the recovery pose.
    void Finish(bool completed);

    bool IsActive() const { return active; }
    float TimeUntilStrike() const;

    void UpdateRecovery(float deltaTime);
    void CancelRecovery() { recovering = false; }

    /// The attack frame to show during the slash and its recovery; none at other times.
    std::optional<int> PoseFrame(int frameCount, int impactFrame) const;

private:
    float NextStrikeAt() const;
    bool MayStrike(const GameManager& run) const;
    /// Finds a target, and ends the slash when there is none or the hero may not go on.
    bool KeepGoing(const GameManager& run);
    void Strike(GameManager& run);

    HeroUnit& hero;
    bool active = false;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float damage = 0.0f;
    int nextStrike = 0;
    Handle<EnemyUnit> target;
    CombatDamageSource source;
    HeroStatsPtr castStats;
    bool recovering = false;
    float recoveryElapsed = 0.0f;
};

} // namespace Keepstone

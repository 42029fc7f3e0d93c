// The sword saint's channel: three pulses around the hero, which share one rolled damage.
// It announces its start, each pulse and its end through the hero's events, the end exactly once.
#pragma once

#include "Engine/Base/Math.h"
#include "Game/Combat/CombatDamageSource.h"
#include "Game/Heroes/HeroStatRules.h"

#include <array>
#include <vector>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class BladeStorm
{
public:
    explicit BladeStorm(HeroUnit& hero) : hero(hero) {}

    /// Does nothing while a storm is running.
    void Begin(float areaRadius, float seconds, DamageRoll total, int targetsPerPulse,
               const CombatDamageSource& castSource);
    void Update(GameManager& run, float deltaTime);
    void Finish(bool interrupted);

    bool IsActive() const { return active; }
    float TimeLeft() const { return std::max(duration - elapsed, 0.0f); }

private:
    /// When the pulses fall, as fractions of the duration.
    static constexpr std::array PulseFractions{1.0f / 6.0f, 0.5f, 5.0f / 6.0f};
    static constexpr int PulseCount = static_cast<int>(PulseFractions.size());

    void ApplyPulse(GameManager& run, int index);

    HeroUnit& hero;
    bool active = false;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float radius = 0.0f;
    DamageRoll pulseDamage;
    int targetLimit = 0;
    int nextPulse = 0;
    CombatDamageSource source;
    std::vector<EnemyUnit*> targets;
    std::vector<Vec3> hitPositions;
};

} // namespace Keepstone

// The fire mage's skill: a circle that spreads one rolled damage over a tick every half second, and sets each enemy
// burning the first time that it catches it.
#pragma once

#include "Engine/Base/Math.h"
#include "Game/Combat/CombatDamageSource.h"
#include "Game/Heroes/HeroStatRules.h"

#include <vector>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class FlameStorm
{
public:
    explicit FlameStorm(HeroUnit& hero) : hero(hero) {}

    /// Replaces a storm that is still burning.
    void Begin(Vec3 at, float areaRadius, float seconds, DamageRoll total, float burnPerSecond,
               const CombatDamageSource& castSource);
    void Update(GameManager& run, float deltaTime);
    void Finish();

    bool IsCastActive(std::int64_t castId) const { return active && source.CastId == castId; }

private:
    void ApplyTick(GameManager& run);

    HeroUnit& hero;
    bool active = false;
    Vec3 center{};
    float radius = 0.0f;
    float remaining = 0.0f;
    float tickTimer = 0.0f;
    int ticksRemaining = 0;
    DamageRoll tickDamage;
    float burnDps = 0.0f;
    float burnDuration = 0.0f;
    CombatDamageSource source;
    std::vector<Handle<EnemyUnit>> burnedTargets;
    std::vector<EnemyUnit*> targets;
};

} // namespace Keepstone

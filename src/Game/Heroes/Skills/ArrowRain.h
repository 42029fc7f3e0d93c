// The phantom archer's skill: four rounds of arrows on a circle. Each round strikes at the instant at which the
// effect shows its arrows landing, and the rain exists only for as long as that effect plays.
#pragma once

#include "Engine/Base/Math.h"
#include "Game/Combat/CombatDamageSource.h"
#include "Game/Heroes/HeroStatRules.h"

#include <vector>

namespace Keepstone
{

class ArrowRainEffect;
class EnemyUnit;
class GameManager;

class ArrowRain
{
public:
    /// Seconds from the start of a rain to the landing of a round.
    static float ImpactAt(int round, float duration);

    explicit ArrowRain(HeroUnit& hero) : hero(hero) {}

    /// Replaces a rain that is still falling.
    void Begin(Vec3 at, float areaRadius, float seconds, DamageRoll perRound, const CombatDamageSource& castSource);
    void Update(GameManager& run, float deltaTime);
    void Finish();

    ArrowRainEffect* Visual() const;

private:
    bool IsCastActive(std::int64_t castId) const { return active && source.CastId == castId; }
    void ApplyRound(GameManager& run);

    HeroUnit& hero;
    bool active = false;
    Vec3 center{};
    float radius = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    DamageRoll roundDamage;
    int nextRound = 0;
    CombatDamageSource source;
    Handle<ArrowRainEffect> effect;
    std::vector<EnemyUnit*> targets;
};

} // namespace Keepstone

// A hero's active skill and all that runs on after a cast. The hero casts by itself as soon as its mana is full and
// an enemy is in reach. Time comes from the attack clock, in steps that never pass a strike.
#pragma once

#include "Game/Heroes/Skills/ArrowRain.h"
#include "Game/Heroes/Skills/BladeStorm.h"
#include "Game/Heroes/Skills/FlameStorm.h"
#include "Game/Heroes/Skills/FlowingSlash.h"
#include "Game/Heroes/Skills/LightChases.h"

#include <vector>

namespace Keepstone
{

class HeroSkills
{
public:
    ArrowRain arrowRain;
    BladeStorm bladeStorm;
    FlameStorm flameStorm;
    FlowingSlash flowingSlash;
    LightChases lightChases;

    explicit HeroSkills(HeroUnit& hero);

    /// For a hero that is being initialised.
    void Reset();
    /// Ends everything that is running, except the awakening.
    void Interrupt();

    /// A refusal changes nothing. Otherwise the mana is spent, even if the skill then finds nothing to do.
    bool TryCastActiveSkill(bool allowWithoutTargets);
    int CastCount() const { return activeCastCount; }

    /// One step of everything timed, except the blade storm.
    void AdvancePersistentSkills(GameManager& run, float elapsed);

    /// A channel keeps the hero from attacking and casting.
    bool IsChannelling() const { return bladeStorm.IsActive() || flowingSlash.IsActive(); }

    /// Replaces what is left of an earlier awakening.
    void Awaken(float duration);
    bool IsAwakened() const { return awakeningRemaining > 0.0f; }

private:
    void EndSlashes();

    HeroUnit& hero;
    int activeCastCount = 0;
    float awakeningRemaining = 0.0f;
    std::vector<EnemyUnit*> candidates;
};

} // namespace Keepstone

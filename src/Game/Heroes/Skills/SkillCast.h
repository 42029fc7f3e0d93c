// One cast of an active skill: the numbers that all skills share, and what each kind does with them.
// It lives only for the instant of the cast. A missing effect never costs a skill its damage, the arrow rain excepted.
#pragma once

#include "Engine/Base/Math.h"
#include "Game/Combat/CombatDamageSource.h"
#include "Game/Heroes/HeroStatRules.h"

#include <span>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class SkillCast
{
public:
    /// How near an enemy must be for the hero to cast.
    static float SearchRadius(const HeroUnit& hero);

    /// Takes an event serial and spends the hero's runes. The candidates are the enemies within the search radius.
    SkillCast(HeroUnit& hero, GameManager& run, std::span<EnemyUnit* const> candidates);

    void Resolve();

private:
    void CastPhantomStorm();
    void CastRicochetStorm();
    void CastPiercingSnipe();
    void CastBladeStorm();
    void CastSwordSoulAwakening();
    void CastEarthquake();
    void CastFlameStorm();
    void CastFrostNova();
    void CastThunderfall();
    void CastFlowingSlash();

    /// Each roll has its own chance to be critical.
    DamageRoll RollSkillDamage(float factor = 1.0f) const;
    void Strike(EnemyUnit& enemy, float factor = 1.0f) const;
    /// Of the nearest candidate, or else of the hero.
    Vec3 NearestTargetPosition() const;
    float DurationOr(float fallback) const { return skill.duration > 0.0f ? skill.duration : fallback; }
    bool PlayEffect(Vec3 position) const;
    void PlayEffectOrExplosion(Vec3 position, float explosionScale) const;

    HeroUnit& hero;
    GameManager& run;
    std::span<EnemyUnit* const> candidates;
    const SkillDefinition& skill;
    /// The stats before the cast changed anything.
    HeroStatsPtr preBuffStats;
    CombatDamageSource source;
    float runePower;
    float radius;
    int tier;
    int maxTargets;
    /// The skill's damage as a multiple of the hero's attack.
    float multiplier;
};

} // namespace Keepstone

// The knight's passive: a blade of light follows each primary hit after a short delay. It goes to the nearest enemy
// in range when its own target is gone, gives no mana and procs nothing.
#pragma once

#include "Game/Combat/CombatDamageSource.h"
#include "Game/Heroes/HeroStatRules.h"

#include <vector>

namespace Keepstone
{

class EnemyUnit;
class GameManager;

class LightChases
{
public:
    explicit LightChases(HeroUnit& hero) : hero(hero) {}

    void Queue(EnemyUnit& target, DamageRoll roll, const CombatDamageSource& source);
    void Update(GameManager& run, float deltaTime);
    void Clear() { pending.clear(); }

    /// Infinite when none is waiting in the active context.
    float TimeUntilNext(const GameManager& run) const;
    int Count() const { return static_cast<int>(pending.size()); }

private:
    struct LightChaseHit
    {
        Handle<EnemyUnit> target;
        float remaining = 0.0f;
        DamageRoll roll;
        CombatDamageSource source;
    };

    void Strike(const GameManager& run, const LightChaseHit& chase);

    HeroUnit& hero;
    /// All wait equally long, so the oldest is due first.
    std::vector<LightChaseHit> pending;
};

} // namespace Keepstone

// Which enemies a hero may hit, and how it chooses among them. Lists come out in the run's order, which is spawn
// order. Raw pointers to enemies stay valid until the end of the frame, even when the enemy dies.
#pragma once

#include "Game/Combat/Chain.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/GameManager.h"

#include <limits>
#include <span>
#include <vector>

namespace Keepstone
{

class HeroTargeting
{
public:
    static constexpr float ChainJumpRange = 3.5f;
    static constexpr float Anywhere = std::numeric_limits<float>::infinity();

    /// Which of two equally distant enemies a search takes.
    enum class Tie
    {
        Earlier,
        Later,
    };

    HeroTargeting(const HeroUnit& hero, const GameManager& run) : hero(hero), run(run) {}

    bool IsLegalLivingTarget(const EnemyUnit* target) const;

    /// Replaces the contents of `targets`.
    void FindTargetsInRadius(Vec3 origin, float radius, std::vector<EnemyUnit*>& targets) const;

    /// The nearest listed enemy within the radius that `accept` takes, or null.
    template <class Accept>
    EnemyUnit* FindNearest(Vec3 origin, float radius, Tie tie, Accept accept) const;

    /// Jumps from `first` to the nearest legal enemy not yet visited, for as long as there is one.
    ChainPtr BuildChain(EnemyUnit& first, int maxTargets, float jumpRange) const;

    /// For flowing slashes and light chases: `preferred` while it can be struck, else the nearest enemy that can.
    EnemyUnit* SelectKnightTarget(EnemyUnit* preferred, const CombatDamageSource& source) const;

    /// The earlier of equals wins. Null for an empty list.
    static EnemyUnit* FindNearestTarget(std::span<EnemyUnit* const> candidates, Vec3 origin);
    static EnemyUnit* FindHighestHealthTarget(std::span<EnemyUnit* const> candidates);

private:
    bool IsKnightTargetInRange(const EnemyUnit* target, const CombatDamageSource& source) const;

    const HeroUnit& hero;
    const GameManager& run;
};

template <class Accept>
EnemyUnit* HeroTargeting::FindNearest(Vec3 origin, float radius, Tie tie, Accept accept) const
{
    EnemyUnit* nearest = nullptr;
    float limit = radius;
    for (const Handle<EnemyUnit>& listed : run.Enemies())
    {
        EnemyUnit* enemy = listed.Get();
        if (!enemy)
            continue;
        const float distance = Distance(origin, enemy->Position());
        const bool takesTies = !nearest || tie == Tie::Later;
        if ((takesTies ? distance <= limit : distance < limit) && accept(*enemy))
        {
            nearest = enemy;
            limit = distance;
        }
    }
    return nearest;
}

} // namespace Keepstone

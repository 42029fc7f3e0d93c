// The battlefield as artifact effects meet it: whom they may strike, the strike itself, and what shows it.
#pragma once

#include "Game/Artifacts/ArtifactEvents.h"
#include "Game/Presentation/ArtifactVisuals.h"

#include <functional>
#include <memory>
#include <vector>

namespace Keepstone
{

class GameManager;

struct ArtifactTarget
{
    Vec2 position;
    int id = 0; ///< The stable spawn id.
    Handle<EnemyUnit> unit;
};

using ArtifactTargets = std::pmr::vector<ArtifactTarget>;

class ArtifactArena
{
public:
    ArtifactArena(GameManager& run, const ArtifactEvents& reports, std::unique_ptr<ArtifactVisuals> presentation,
                  std::function<float()> sampleSource);

    GameManager& Run() const { return manager; }
    const ArtifactEvents& Events() const { return events; }
    ArtifactVisuals& Visuals() const { return *visuals; }
    float NextSample() const { return random(); }

    /// To be called before effects run, whenever enemies may have moved since they last did.
    void ForgetPositions() { positionsKnown = false; }

    /// From now on no target is legal and nothing is drawn.
    void Close();
    bool IsClosed() const { return closed; }

    bool IsLegal(const CombatDamageSource& source, Handle<EnemyUnit> enemy) const;

    /// The legal targets that pass the test, in spawn order.
    template <typename Test>
    ArtifactTargets FindTargets(const CombatDamageSource& source, Test accepts)
    {
        ArtifactTargets found(&ArtifactMemory());
        for (const ArtifactTarget& target : Crowd())
        {
            if (accepts(target) && IsLegal(source, target.unit))
                found.push_back(target);
        }
        return found;
    }

    /// The legal targets within the radius, nearest first; equal distances keep spawn order.
    ArtifactTargets InCircle(const CombatDamageSource& source, Vec2 center, float radius);

    /// Deals one segment's damage and reports it, unless the target is not legal. Never critical.
    void Strike(Handle<EnemyUnit> target, float damage, const CombatDamageSource& source, double time, int segment);

private:
    /// Every enemy, in spawn order. Enemies stand still while effects run, so the hundreds of shapes tested in one
    /// frame share a packed copy of their positions.
    const std::vector<ArtifactTarget>& Crowd();

    GameManager& manager;
    const ArtifactEvents& events;
    std::unique_ptr<ArtifactVisuals> visuals;
    std::function<float()> random;
    bool closed = false;

    std::vector<ArtifactTarget> crowd;
    bool positionsKnown = false;
    size_t listedCount = 0; ///< With the newest enemy, this reveals a spawn or a death since the copy was made.
    Handle<EnemyUnit> newestEnemy;
};

} // namespace Keepstone

/*
 * Finds enemies that an artifact effect may hit, and deals and reports the damage. Searches run
 * over a packed copy of the enemy positions, but legality is checked on the live unit each time,
 * so an enemy killed by an earlier strike drops out even while the copy is reused. Closing the
 * arena makes every later search come back empty.
 */
#include "Game/Artifacts/ArtifactArena.h"

#include "Game/Artifacts/ArtifactGeometry.h"
#include "Game/Combat/CombatRandom.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/GameManager.h"

#include <algorithm>

namespace Keepstone
{

// A missing presentation is replaced by a plain ArtifactVisuals, so Visuals() can dereference
// without a check.
ArtifactArena::ArtifactArena(GameManager& run, const ArtifactEvents& reports,
                             std::unique_ptr<ArtifactVisuals> presentation, std::function<float()> sampleSource)
    : manager(run),
      events(reports),
      visuals(presentation ? std::move(presentation) : std::make_unique<ArtifactVisuals>()),
      random(sampleSource ? std::move(sampleSource) : CombatRandom::Value)
{
}

void ArtifactArena::Close()
{
    closed = true;
    visuals->Clear();
}

bool ArtifactArena::IsLegal(const CombatDamageSource& source, Handle<EnemyUnit> enemy) const
{
    return !closed && enemy && enemy->currentHp > 0.0f && manager.IsDamageTargetLegal(source, enemy.Get());
}

ArtifactTargets ArtifactArena::InCircle(const CombatDamageSource& source, Vec2 center, float radius)
{
    const ArtifactGeometry::Circle circle{center, radius};
    ArtifactTargets targets =
        FindTargets(source, [&circle](const ArtifactTarget& target) { return circle(target.position); });
    std::ranges::sort(targets, {}, [center](const ArtifactTarget& target) {
        // The id breaks ties because this sort is not stable; squared distances give the same
        // order without a root.
        return std::pair(LengthSquared(target.position - center), target.id);
    });
    return targets;
}

void ArtifactArena::Strike(Handle<EnemyUnit> target, float damage, const CombatDamageSource& source, double time,
                           int segment)
{
    // Legality is tested again here, since the target may have died after it was found.
    if (!IsLegal(source, target))
        return;
    // Read before the damage, which may kill the enemy and leave the handle empty.
    const int enemyId = target->stableSpawnId;
    const float dealt = target->TakeDamage(damage, source);
    events.SegmentResolved.Raise({source, time, segment, enemyId, dealt});
}

const std::vector<ArtifactTarget>& ArtifactArena::Crowd()
{
    const EnemyList& enemies = manager.Enemies();
    const Handle<EnemyUnit> newest = enemies.empty() ? nullptr : enemies.back();
    // A death and a spawn together leave the count unchanged, but then the newest enemy differs.
    if (positionsKnown && listedCount == enemies.size() && newestEnemy == newest)
        return crowd;

    positionsKnown = true;
    listedCount = enemies.size();
    newestEnemy = newest;
    crowd.clear();
    for (const Handle<EnemyUnit>& handle : enemies)
    {
        if (const EnemyUnit* enemy = handle.Get())
            crowd.push_back({Vec2(enemy->Position()), enemy->stableSpawnId, handle});
    }
    return crowd;
}

} // namespace Keepstone

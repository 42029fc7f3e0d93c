// The clips that follow an enemy while it is slowed by a frost emblem or breached: at most one of each an enemy.
#pragma once

#include "Game/Enemies/SlowSourceId.h"
#include "VFX/Equipment/EquipmentVfxPool.h"

namespace Keepstone
{

class EnemyUnit;

/// `now` is always on the clock of the enemy's context, and so are the expiry times.
class EnemyStatusMarkers
{
public:
    explicit EnemyStatusMarkers(EquipmentVfxPool& clips) : pool(clips) {}

    /// A slow is tracked even when the pool has no room for its clip.
    void ShowSlow(EnemyUnit& enemy, const SlowSourceId& source, double now, double expiresAt);
    void ShowBreach(EnemyUnit& enemy, double now, double expiresAt);
    void RemoveBreach(EnemyUnit& enemy);
    void RemoveAll(EnemyUnit& enemy);

    /// Drops the markers of enemies that have left, and moves or ends those in the context.
    void Follow(CombatMoment now);

    /// Forgets every marker without releasing its clip.
    void Forget();

    int SlowCount() const { return static_cast<int>(slows.size()); }
    int BreachCount() const { return static_cast<int>(breaches.size()); }

private:
    struct SlowSource
    {
        SlowSourceId id;
        double expiresAt;
    };

    struct SlowMarker
    {
        EquipmentVfxHandle visual;
        std::vector<SlowSource> sources;

        /// Drops the sources that no longer slow the enemy, and returns the last expiry of the rest.
        double Prune(const EnemyUnit& enemy);
    };

    /// False, with the clip released, when the status is over.
    template <typename Expiry>
    bool Keep(const EnemyUnit* enemy, EquipmentVfxHandle visual, Vec2 offset, CombatMoment now, Expiry expiry);

    EquipmentVfxPool& pool;
    std::unordered_map<Handle<EnemyUnit>, SlowMarker> slows;
    std::unordered_map<Handle<EnemyUnit>, EquipmentVfxHandle> breaches;
};

} // namespace Keepstone

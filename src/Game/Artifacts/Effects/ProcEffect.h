// The base of the effects that a successful proc plays: timing and strikes in terms of the hit that caused it.
// Shapes stay where that hit put them, while enemies are tested where they stand when a segment runs.
#pragma once

#include "Game/Artifacts/ArtifactArena.h"
#include "Game/Artifacts/ArtifactContext.h"
#include "Game/Artifacts/ArtifactEffect.h"

#include <algorithm>

namespace Keepstone
{

/// A proc that succeeded, and the place where it plays.
struct ProcActivation
{
    ArtifactArena& arena;
    ArtifactContext& context;
    ArtifactAttackPtr attack;
    const ArtifactProcSnapshot& proc; ///< One of the attack's own.
};

/// The enemies that an effect has struck already, by spawn id.
class StruckSet
{
public:
    bool IsEmpty() const { return ids.empty(); }
    bool Contains(int id) const { return std::ranges::find(ids, id) != ids.end(); }
    void Add(int id) { ids.push_back(id); }

private:
    std::pmr::vector<int> ids{&ArtifactMemory()};
};

class ProcEffect : public ArtifactEffect, protected ProcActivation
{
public:
    explicit ProcEffect(const ProcActivation& activation) : ProcActivation(activation) {}

protected:
    /// The row of a table that lists stages 1 to 3.
    template <typename Row>
    const Row& ForStage(const Row (&rows)[3]) const
    {
        return rows[proc.Stage - 1];
    }

    CombatMoment Now() const { return context.Now(); }
    ArtifactVisuals& Visuals() const { return arena.Visuals(); }
    bool IsMainLegal() const;
    bool IsItemStillWorn() const;

    /// The delay counts from the captured hit, not from now.
    void Schedule(double delay, int segment) { ScheduleAt(attack->Time + delay, segment); }
    void ScheduleAt(double due, int segment);

    /// Deals a multiple of the captured attack as skill damage. Skips a target that is not legal.
    void Strike(Handle<EnemyUnit> target, float coefficient, int segment);

    template <typename Shape>
    ArtifactTargets FindInside(Shape contains)
    {
        return arena.FindTargets(proc.Source,
                                 [&contains](const ArtifactTarget& target) { return contains(target.position); });
    }

    /// Strikes every enemy inside the shape, in spawn order.
    template <typename Shape>
    void StrikeArea(float coefficient, int segment, Shape contains)
    {
        for (const ArtifactTarget& target : FindInside(contains))
            Strike(target.unit, coefficient, segment);
    }

    /// The same, but spares those in the set and adds the others to it.
    template <typename Shape>
    void StrikeAreaOnce(StruckSet& struck, float coefficient, int segment, Shape contains)
    {
        const auto isFresh = [&](const ArtifactTarget& target) {
            return contains(target.position) && !struck.Contains(target.id);
        };
        for (const ArtifactTarget& target : arena.FindTargets(proc.Source, isFresh))
        {
            struck.Add(target.id);
            Strike(target.unit, coefficient, segment);
        }
    }
};

} // namespace Keepstone

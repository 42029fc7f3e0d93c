/*
 * Ties an effect to the attack that caused it: the arena judges targets and takes the strikes,
 * while the context holds the segments still to come.
 */
#include "Game/Artifacts/Effects/ProcEffect.h"

#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{

bool ProcEffect::IsMainLegal() const
{
    return arena.IsLegal(proc.Source, attack->Main);
}

bool ProcEffect::IsItemStillWorn() const
{
    return attack->Hero && std::ranges::count(attack->Hero->equipment, proc.Item) > 0;
}

void ProcEffect::ScheduleAt(double due, int segment)
{
    // The entry shares ownership of the effect and so keeps it alive until played. An effect must
    // therefore already be held by a shared pointer, and cannot schedule from its constructor.
    context.Schedule({due, attack->Serial, proc.ItemId, segment, shared_from_this()});
}

void ProcEffect::Strike(Handle<EnemyUnit> target, float coefficient, int segment)
{
    const float damage = attack->Stats.damage * coefficient * attack->Stats.skillDamageMultiplier;
    arena.Strike(target, damage, proc.Source, context.Time(), segment);
}

} // namespace Keepstone

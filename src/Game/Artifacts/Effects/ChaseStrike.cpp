// Swift combo: one more plain attack, on a random enemy within the hero's range.
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"

namespace Keepstone
{
namespace
{

class ChaseStrike final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        const ArtifactTargets targets = arena.InCircle(proc.Source, attack->Origin, attack->Stats.range);
        if (targets.empty())
            return;

        const int count = static_cast<int>(targets.size());
        const int index = SaturateToInt(arena.NextSample() * static_cast<float>(count));
        const ArtifactTarget& target = targets[Clamp(index, 0, count - 1)];

        // Not skill damage, unlike every other strike.
        arena.Strike(target.unit, attack->Stats.damage, proc.Source, context.Time(), 0);
        Visuals().Beam(Now(), attack->Origin, target.position, BeamStyle::Chase, 1);
    }
};

} // namespace

ArtifactEffectPtr CreateChaseStrike(const ProcActivation& activation)
{
    return MakeRecycled<ChaseStrike>(activation);
}

} // namespace Keepstone

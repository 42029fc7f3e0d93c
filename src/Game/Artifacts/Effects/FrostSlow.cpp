// The frost emblem: slows the target.
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"
#include "Game/Enemies/EnemyUnit.h"

namespace Keepstone
{
namespace
{

constexpr float SlowAmount = 0.25f;
constexpr float SlowDuration = 3.0f;

class FrostSlow final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        // The legality test comes first because the next call goes straight through the target's
        // handle. The slow's id is built from both the item and the attack's serial, so two hits
        // yield different ids.
        if (IsMainLegal())
            attack->Main->ApplySlow(SlowAmount, SlowDuration, SlowSourceId::OfItem(proc.ItemId, attack->Serial));
    }
};

} // namespace

ArtifactEffectPtr CreateFrostSlow(const ProcActivation& activation)
{
    return MakeRecycled<FrostSlow>(activation);
}

} // namespace Keepstone

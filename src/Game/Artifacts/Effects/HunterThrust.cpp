// The hunter king's sigil: a thrust that grows with critical stats. From stage 2 it leaves focus stacks that
// strengthen the following thrusts on that target, and at stage 3 it echoes.
#include "Game/Artifacts/ArtifactMarkers.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"
#include "Game/Enemies/EnemyUnit.h"

namespace Keepstone
{
namespace
{

struct HunterStage
{
    float coefficient;
    // Share of the base thrust added for each stack that was there before this hit.
    float bonusPerStack;
    int maxStacks;
};

// A maximum of zero at stage 1 means that no focus is stored there.
constexpr HunterStage Stages[] = {{0.75f, 0.0f, 0}, {0.95f, 0.15f, 2}, {1.1f, 0.2f, 3}};
constexpr double FocusSeconds = 8.0;
constexpr int EchoSegment = 1;
constexpr double EchoDelay = 0.18;
constexpr float EchoCoefficient = 0.4f;

class HunterThrust final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        if (!IsMainLegal())
            return;

        const HunterStage& stage = ForStage(Stages);
        if (stage.maxStacks > 0 && IsItemStillWorn())
        {
            // The new count is for later thrusts. This one is amplified by PriorFocus, the count
            // captured with the proc. At stage 3 with 2 prior stacks, 3 are stored, while the
            // thrust uses 1.1 * (1 + 0.2 * 2) = 1.54 times the critical factor.
            const int stacks = std::min(stage.maxStacks, proc.PriorFocus + 1);
            // Replaces the item's whole entry, so an item holds focus on one target at a time, and
            // each hit restarts the eight seconds.
            context.Focus[proc.ItemId] = {attack->MainId, stacks, context.Time() + FocusSeconds};
        }

        Strike(attack->Main, stage.coefficient * Amplification(), 0);
        Visuals().Hunt(Now(), attack->Impact, attack->Direction, proc.PriorFocus, proc.Stage, false);
        SyncPersistentVisuals(arena, context);
        if (proc.Stage == 3)
            Schedule(EchoDelay, EchoSegment);
    }

    void PlaySegment(int segment) override
    {
        // The target may have gone during the delay before the echo. Its position is then read
        // ahead of the strike, which may end it.
        if (!IsMainLegal())
            return;
        const Vec2 position(attack->Main->Position());
        Strike(attack->Main, Amplification() * EchoCoefficient, segment);
        Visuals().Hunt(Now(), position, attack->Direction, 0, proc.Stage, true);
    }

private:
    // Shared by the thrust and its echo, so both use the same prior stacks. The echo multiplies
    // this by its own coefficient and leaves out that of the stage.
    float Amplification() const
    {
        return proc.CriticalAssociation * (1.0f + ForStage(Stages).bonusPerStack * static_cast<float>(proc.PriorFocus));
    }
};

} // namespace

ArtifactEffectPtr CreateHunterThrust(const ProcActivation& activation)
{
    return MakeRecycled<HunterThrust>(activation);
}

} // namespace Keepstone

// The flame sword: a heavy blow, from stage 2 a cone of fire behind the target, and at stage 3 embers in that cone.
#include "Game/Artifacts/ArtifactGeometry.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"

namespace Keepstone
{
namespace
{

struct FlameStage
{
    float coneLength;
    float coneSeconds;
};

// The zeros of stage 1 are not used, as no cone is scheduled then. At stage 3 the cone is shown
// from 0.12 for 2 seconds, which ends at 2.12 with the last ember.
constexpr FlameStage Stages[] = {{0.0f, 0.0f}, {2.5f, 0.2f}, {3.0f, 2.0f}};
constexpr float BlowCoefficient = 0.75f;
constexpr float BlowRadius = 0.28f;

constexpr int ConeSegment = 1;
constexpr double ConeDelay = 0.12;
constexpr float ConeHalfAngle = 40.0f;
constexpr float ConeCoefficient = 0.75f;

constexpr double EmberDelays[] = {0.62, 1.12, 1.62, 2.12};
constexpr float EmberCoefficient = 0.15f;

// Start deals the blow and schedules the rest; cone and embers share one shape, built from the
// frozen impact and direction, so it stays put when the target moves.
class FlameStrike final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        Strike(attack->Main, BlowCoefficient, 0);
        Visuals().Circle(Now(), attack->Impact, BlowRadius, CircleStyle::Flame, proc.Stage);
        if (proc.Stage >= 2)
            Schedule(ConeDelay, ConeSegment);
        if (proc.Stage == 3)
        {
            // Counts on from the cone, so the four embers become segments 2 to 5.
            int segment = ConeSegment;
            for (const double delay : EmberDelays)
                Schedule(delay, ++segment);
        }
    }

    void PlaySegment(int segment) override
    {
        const FlameStage& stage = ForStage(Stages);
        const ArtifactGeometry::Cone cone{attack->Impact, attack->Direction, stage.coneLength, ConeHalfAngle};
        if (segment != ConeSegment)
        {
            // Embers keep no struck set: an enemy that stays in the cone can take all four, 0.6 in
            // total, and the main target is not spared.
            StrikeArea(EmberCoefficient, segment, cone);
            return;
        }

        StruckSet struck;
        // The main target stands at the apex and has already had the blow, so it is entered
        // beforehand to keep the cone from striking it too.
        struck.Add(attack->MainId);
        StrikeAreaOnce(struck, ConeCoefficient, segment, cone);
        Visuals().Cone(Now(), cone.apex, cone.direction, cone.length, cone.halfAngle, stage.coneSeconds, proc.Stage);
    }
};

} // namespace

ArtifactEffectPtr CreateFlameStrike(const ProcActivation& activation)
{
    return MakeRecycled<FlameStrike>(activation);
}

} // namespace Keepstone

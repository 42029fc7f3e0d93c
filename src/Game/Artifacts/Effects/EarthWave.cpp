// The earthsplitter: fields of spikes that roll through the target, and at stage 3 roll back. Each of the two waves
// strikes an enemy once.
#include "Game/Artifacts/ArtifactGeometry.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"

namespace Keepstone
{
namespace
{

constexpr float FieldWidthByStage[] = {1.6f, 1.8f, 2.0f};
constexpr int SegmentCountByStage[] = {1, 3, 6};
constexpr int FieldsPerWave = 3;
constexpr float FieldLength = 1.5f;
constexpr double FieldInterval = 0.15;

constexpr double ForwardDelay = 0.1;
constexpr float ForwardCoefficient = 1.5f;
constexpr double ReverseDelay = 0.55;
constexpr float ReverseCoefficient = 0.75f;

class EarthWave final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        for (int segment = 0; segment < ForStage(SegmentCountByStage); ++segment)
            Schedule((IsReverse(segment) ? ReverseDelay : ForwardDelay) + FieldInterval * (segment % FieldsPerWave),
                     segment);
    }

    void PlaySegment(int segment) override
    {
        const bool reverse = IsReverse(segment);
        const Vec2 center = attack->Impact + attack->Direction * FieldLength * FieldsBeyondImpact(segment);
        const ArtifactGeometry::Rectangle field{center, attack->Direction, FieldLength, ForStage(FieldWidthByStage)};
        StrikeAreaOnce(reverse ? struckInReverse : struckForward, reverse ? ReverseCoefficient : ForwardCoefficient,
                       segment, field);
        Visuals().Earth(Now(), center, field.direction, field.length, field.width, reverse, proc.Stage);
    }

private:
    static bool IsReverse(int segment) { return segment >= FieldsPerWave; }

    /// -1, 0, 1 on the way out and 1, 0, -1 on the way back. The single field of stage 1 is at the impact.
    float FieldsBeyondImpact(int segment) const
    {
        if (proc.Stage == 1)
            return 0.0f;
        const int step = segment % FieldsPerWave - 1;
        return static_cast<float>(IsReverse(segment) ? -step : step);
    }

    StruckSet struckForward;
    StruckSet struckInReverse;
};

} // namespace

ArtifactEffectPtr CreateEarthWave(const ProcActivation& activation)
{
    return MakeRecycled<EarthWave>(activation);
}

} // namespace Keepstone

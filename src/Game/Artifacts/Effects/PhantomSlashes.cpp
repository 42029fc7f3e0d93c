// The phantom double blade: round slashes at the impact, and at stage 3 a cross cut to finish.
#include "Game/Artifacts/ArtifactGeometry.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"

namespace Keepstone
{
namespace
{

struct PhantomStage
{
    int slashes;
    float radius;
};

// Slashes fall due at 0.08, 0.22, 0.36 and 0.50 s after the hit, and stage 1 stops after the
// second.
constexpr PhantomStage Stages[] = {{2, 1.3f}, {4, 1.45f}, {4, 1.6f}};
constexpr double FirstSlashDelay = 0.08;
constexpr double SlashInterval = 0.14;
constexpr float SlashCoefficient = 0.45f;

// Slashes are numbered from 0, so 4 is the first free segment. A stage with more than four slashes
// would have its fifth played as the cross.
constexpr int CrossSegment = 4;
constexpr double CrossDelay = 0.64;
constexpr float CrossLength = 3.2f;
constexpr float CrossWidth = 0.6f;
constexpr float CrossCoefficient = 0.9f;
constexpr float Cos45 = 0.70710677f;

class PhantomSlashes final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    // Deals no damage itself. It shows the phantom and schedules the segments, which PlaySegment
    // then tells apart by number.
    void Start() override
    {
        const PhantomStage& stage = ForStage(Stages);
        Visuals().Phantom({context.Id(), attack->Time}, attack->Impact, stage.radius, proc.Stage);
        for (int slash = 0; slash < stage.slashes; ++slash)
            Schedule(FirstSlashDelay + SlashInterval * slash, slash);
        if (proc.Stage == 3)
            Schedule(CrossDelay, CrossSegment);
    }

    void PlaySegment(int segment) override
    {
        if (segment == CrossSegment)
            CutCross();
        else
            Slash(segment);
    }

private:
    // Nothing records who was struck, so an enemy that stays in the circle takes each slash: four
    // of them add up to 4 * 0.45 = 1.8 times the attack.
    void Slash(int segment)
    {
        const float radius = ForStage(Stages).radius;
        StrikeArea(SlashCoefficient, segment, ArtifactGeometry::Circle{attack->Impact, radius});
        Visuals().Slash(Now(), attack->Impact, attack->Direction, radius, segment);
    }

    void CutCross()
    {
        // A unit direction plus its perpendicular has length √2. Multiplying by Cos45 brings it
        // back to 1 and leaves it turned by 45 degrees.
        const Vec2 diagonal = (attack->Direction + Perpendicular(attack->Direction)) * Cos45;
        const ArtifactGeometry::Rectangle first{attack->Impact, diagonal, CrossLength, CrossWidth};
        const ArtifactGeometry::Rectangle second{attack->Impact, Perpendicular(diagonal), CrossLength, CrossWidth};
        // Both arms are tested in one call, so an enemy where they overlap is struck once and not
        // twice.
        StrikeArea(CrossCoefficient, CrossSegment, [&](Vec2 point) { return first(point) || second(point); });
        Visuals().Cross(Now(), attack->Impact, diagonal, CrossLength, CrossWidth);
    }
};

} // namespace

ArtifactEffectPtr CreatePhantomSlashes(const ProcActivation& activation)
{
    return MakeRecycled<PhantomSlashes>(activation);
}

} // namespace Keepstone

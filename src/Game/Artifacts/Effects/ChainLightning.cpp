// The electric blade: lightning that jumps from the target to the nearest enemies not yet struck, and at stage 3
// explodes where it ends. It jumps on from the impact even when the hit itself killed the target.
#include "Game/Artifacts/ArtifactGeometry.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"

namespace Keepstone
{
namespace
{

// The number of jumps, and so also the segment of the last one. Stage 1 has 0 and strikes only the
// target.
constexpr int LastJumpByStage[] = {0, 3, 5};
constexpr float StrikeCoefficient = 0.6f;
constexpr float JumpRadius = 2.5f;
constexpr double JumpInterval = 0.06;

// Must stay above the highest jump segment, 5, because PlaySegment tells the two apart by number.
constexpr int ExplosionSegment = 7;
constexpr double ExplosionDelay = 0.2;
constexpr float ExplosionRadius = 1.0f;
constexpr float ExplosionCoefficient = 0.3f;

// All jumps are scheduled at the start, and each goes on from the point that the one before left
// in lastPoint. Once a jump finds nobody, ended turns the remaining ones into no-ops.
class ChainLightning final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        if (IsMainLegal())
            Arc(attack->Origin, {attack->Impact, attack->MainId, attack->Main}, 0);
        for (int jump = 1; jump <= ForStage(LastJumpByStage); ++jump)
            Schedule(JumpInterval * jump, jump);
    }

    void PlaySegment(int segment) override
    {
        // Tested before ended, which is already true when the explosion plays.
        if (segment == ExplosionSegment)
            Explode();
        else if (!ended)
            Jump(segment);
    }

private:
    void Arc(Vec2 from, const ArtifactTarget& target, int segment)
    {
        lastPoint = target.position;
        // Reckoned from the hit, not from the clock: segment 5 strikes 0.3 seconds after it.
        lastStrikeTime = attack->Time + JumpInterval * segment;
        struck.Add(target.id);
        Strike(target.unit, StrikeCoefficient, segment);
        Visuals().Beam(Now(), from, lastPoint, BeamStyle::Electric, proc.Stage);
    }

    void Jump(int segment)
    {
        const ArtifactTargets inReach = arena.InCircle(proc.Source, lastPoint, JumpRadius);
        const auto next =
            std::ranges::find_if(inReach, [this](const ArtifactTarget& target) { return !struck.Contains(target.id); });
        if (next != inReach.end())
            Arc(lastPoint, *next, segment);

        ended = next == inReach.end() || segment == ForStage(LastJumpByStage);
        // Counts from the last strike, not from the failed jump. If jump 3 finds nobody, jump 2
        // struck at 0.12, so the explosion is due at 0.32, still ahead of the clock at 0.18. A
        // chain that struck nobody does not explode.
        if (ended && proc.Stage == 3 && !struck.IsEmpty())
            ScheduleAt(lastStrikeTime + ExplosionDelay, ExplosionSegment);
    }

    void Explode()
    {
        // No struck set is passed, so enemies that the chain has hit are not left out.
        StrikeArea(ExplosionCoefficient, ExplosionSegment, ArtifactGeometry::Circle{lastPoint, ExplosionRadius});
        Visuals().Circle(Now(), lastPoint, ExplosionRadius, CircleStyle::Electric, proc.Stage);
    }

    StruckSet struck;
    // These starting values let the first jump leave from the impact when Start could not strike
    // the target.
    Vec2 lastPoint = attack->Impact;
    double lastStrikeTime = attack->Time;
    bool ended = false;
};

} // namespace

ArtifactEffectPtr CreateChainLightning(const ProcActivation& activation)
{
    return MakeRecycled<ChainLightning>(activation);
}

} // namespace Keepstone

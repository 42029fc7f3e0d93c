// The hurricane arrow: a blade that flies from the hero through the target. It returns at stage 2, and returns as two
// blades at stage 3.
#include "Game/Artifacts/ArtifactGeometry.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"

namespace Keepstone
{
namespace
{

constexpr float BladeWidthByStage[] = {1.2f, 1.4f, 1.6f};
constexpr float Overshoot = 2.0f; ///< Beyond the impact.
constexpr double SecondsPerUnit = 0.0625;
constexpr float ReturnSideOffset = 0.35f;
constexpr float BladeCoefficient = 0.55f;

constexpr int ReturnSegment = 1;
constexpr int ArrivalSegment = 3;

struct Flight
{
    Vec2 start;
    Vec2 end;
    double startTime;
    double endTime;
    int segment;
};

/// One blade in the air. Each step sweeps the whole stretch flown since the last, so no enemy is jumped over.
class WindBlade final : public ProcEffect
{
public:
    WindBlade(const ProcActivation& activation, const Flight& path) : ProcEffect(activation), flight(path) {}

    bool Advance() override
    {
        const double seconds = std::max(ArtifactContext::TimeEpsilon, flight.endTime - flight.startTime);
        const auto progress = static_cast<float>(Clamp01((context.Time() - flight.startTime) / seconds));
        sweptTo = Lerp(flight.start, flight.end, progress);

        // The sweep takes its turn among the other segments of this instant, before the clock moves again.
        ScheduleAt(context.Time(), flight.segment);
        Visuals().Wind(Now(), {attack->Serial, proc.ItemId, flight.segment}, sweptTo, heading, width, proc.Stage);
        return !context.HasReached(flight.endTime);
    }

    void PlaySegment(int segment) override
    {
        StrikeAreaOnce(struck, BladeCoefficient, segment, ArtifactGeometry::Capsule{sweptFrom, sweptTo, width * 0.5f});
        sweptFrom = sweptTo;
    }

private:
    const Flight flight;
    const Vec2 heading = Normalized(flight.end - flight.start);
    const float width = ForStage(BladeWidthByStage);
    Vec2 sweptFrom = flight.start;
    Vec2 sweptTo = flight.start;
    StruckSet struck;
};

class WindBlades final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        Launch(attack->Origin, turningPoint, attack->Time, 0);
        Schedule(flightSeconds, ReturnSegment);

        // This segment does nothing; it makes the clock stop at the instant the returning blades arrive.
        if (proc.Stage >= 2)
            Schedule(2.0 * flightSeconds, ArrivalSegment);
    }

    void PlaySegment(int segment) override
    {
        if (segment != ReturnSegment)
            return;

        const double turningTime = attack->Time + flightSeconds;
        if (proc.Stage == 2)
            Launch(turningPoint, attack->Origin, turningTime, ReturnSegment);
        if (proc.Stage == 3)
        {
            const Vec2 aside = Perpendicular(attack->Direction) * ReturnSideOffset;
            Launch(turningPoint + aside, attack->Origin + aside, turningTime, ReturnSegment);
            Launch(turningPoint - aside, attack->Origin - aside, turningTime, ReturnSegment + 1);
        }
    }

private:
    void Launch(Vec2 from, Vec2 to, double time, int segment)
    {
        const ProcActivation& activation = *this;
        context.AddBlade(MakeRecycled<WindBlade>(activation, Flight{from, to, time, time + flightSeconds, segment}));
    }

    const Vec2 turningPoint = attack->Impact + attack->Direction * Overshoot;
    const double flightSeconds = double{Distance(attack->Origin, turningPoint)} * SecondsPerUnit;
};

} // namespace

ArtifactEffectPtr CreateWindBlades(const ProcActivation& activation)
{
    return MakeRecycled<WindBlades>(activation);
}

} // namespace Keepstone

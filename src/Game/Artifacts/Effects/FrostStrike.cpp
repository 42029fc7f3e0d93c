// The frost bow: a slowing strike, from stage 2 a zone of ice that slows and gnaws, and at stage 3 its shattering.
#include "Game/Artifacts/ArtifactGeometry.h"
#include "Game/Artifacts/Effects/ProcEffect.h"
#include "Game/Artifacts/Effects/ProcKinds.h"
#include "Game/Enemies/EnemyUnit.h"

namespace Keepstone
{
namespace
{

constexpr float SlowAmount = 0.25f;
constexpr float StrikeCoefficient = 0.2f;
constexpr float StrikeRadius = 0.25f;
constexpr float StrikeSlowSeconds = 1.0f;

// Indexed by stage minus one. Stage 1 lays no zone, so its width of zero is never used to draw or
// strike.
constexpr float ZoneWidthByStage[] = {0.0f, 1.4f, 1.6f};
constexpr float ZoneLength = 4.0f;
constexpr float ZoneSeconds = 3.0f;
constexpr float ZoneSlowSeconds = 0.25f; ///< Renewed for as long as the enemy stays inside.

constexpr int TickCount = 6;
constexpr double TickInterval = 0.5;
constexpr float TickCoefficient = 0.1f;

// Ticks use segments 1 to 6 and the first strike uses 0, so raising TickCount to 7 would make the
// last tick play as a shattering.
constexpr int ShatterSegment = 7;
// The last tick falls due at 6 * 0.5 = 3.0 s, when the zone also ends, so the shattering follows
// 0.05 s after both. The scheduled segment holds its own pointer to the effect and can still play
// after Advance has returned false.
constexpr double ShatterDelay = 3.05;
constexpr float ShatterCoefficient = 0.4f;
constexpr float ShatterSeconds = 0.3f;

class FrostStrike final : public ProcEffect
{
public:
    using ProcEffect::ProcEffect;

    void Start() override
    {
        Strike(attack->Main, StrikeCoefficient, 0);
        // Legality is asked after the strike, since the strike itself may have ended the target,
        // and Slow needs a live unit to refer to.
        if (IsMainLegal())
            Slow(*attack->Main, StrikeSlowSeconds, SlowSourceId::Origin::ItemMainTarget);
        Visuals().Circle(Now(), attack->Impact, StrikeRadius, CircleStyle::Frost, proc.Stage);
        if (proc.Stage >= 2)
            LayZone();
    }

    void PlaySegment(int segment) override
    {
        const bool shatters = segment == ShatterSegment;
        StrikeArea(shatters ? ShatterCoefficient : TickCoefficient, segment, Zone());
        if (shatters)
            ShowZone(RectangleStyle::IceBurst, ShatterSeconds);
    }

    bool Advance() override
    {
        const double endTime = attack->Time + double{ZoneSeconds};
        if (context.HasReached(endTime))
            return false;

        // Enemies move only between frames, so of the renewals within one frame only the last has any effect.
        const bool meltsThisFrame = endTime <= context.FrameEnd() + 2.0 * ArtifactContext::TimeEpsilon;
        // An ordinary frame renews the slow once, at its end. In the frame where the zone ends,
        // the stop at the frame's end may already return false above, so there the slow is renewed
        // at each earlier stop instead.
        if (meltsThisFrame || context.HasReached(context.FrameEnd()))
            SlowZone();
        return true;
    }

private:
    // Built from the captured impact and direction, so the ticks, the slow, the shattering and the
    // visuals share one rectangle that stays put.
    ArtifactGeometry::Rectangle Zone() const
    {
        return {attack->Impact, attack->Direction, ZoneLength, ForStage(ZoneWidthByStage)};
    }

    void LayZone()
    {
        context.AddZone(shared_from_this());
        ShowZone(RectangleStyle::Frost, ZoneSeconds);
        // Slows at once, without waiting for the first Advance, while the first damage tick comes
        // only 0.5 s after the hit.
        SlowZone();
        for (int tick = 1; tick <= TickCount; ++tick)
            Schedule(TickInterval * tick, tick);
        if (proc.Stage == 3)
            Schedule(ShatterDelay, ShatterSegment);
    }

    void SlowZone()
    {
        for (const ArtifactTarget& target : FindInside(Zone()))
            Slow(*target.unit, ZoneSlowSeconds, SlowSourceId::Origin::ItemIceZone);
    }

    // The origin becomes part of the slow's id, which keeps the strike's one-second slow apart
    // from the zone's short, renewed one.
    void Slow(EnemyUnit& enemy, float seconds, SlowSourceId::Origin origin) const
    {
        enemy.ApplySlow(SlowAmount, seconds, SlowSourceId::OfItem(proc.ItemId, attack->Serial, origin));
    }

    void ShowZone(RectangleStyle style, float seconds) const
    {
        const auto zone = Zone();
        Visuals().Rectangle(Now(), zone.center, zone.direction, zone.length, zone.width, style, seconds, proc.Stage);
    }
};

} // namespace

ArtifactEffectPtr CreateFrostStrike(const ProcActivation& activation)
{
    return MakeRecycled<FrostStrike>(activation);
}

} // namespace Keepstone

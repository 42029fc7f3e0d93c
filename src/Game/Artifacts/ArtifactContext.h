// One combat context: its clock, the segments that wait on it, and what items remember between hits.
#pragma once

#include "Core/Data/InstanceId.h"
#include "Game/Artifacts/ArtifactEffect.h"
#include "Game/Presentation/ArtifactVisuals.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Keepstone
{

/// One scheduled segment. Events run by due time, then by attack, item and segment.
struct PendingEvent
{
    double Due = 0.0;
    std::int64_t Serial = 0;
    InstanceId Item;
    int Segment = 0;
    ArtifactEffectPtr Effect;
    bool StartsEffect = false;
};

/// The weak point that a hunter's sigil is working on.
struct HunterFocus
{
    int Target = 0; ///< A spawn id.
    int Stacks = 0;
    double Expires = 0.0;
};

struct Rune
{
    std::int64_t Created = 0; ///< The serial of the attack that made it.
    double Expires = 0.0;
    float Potency = 0.0f;
};

class ArtifactContext
{
public:
    /// The tolerance of every comparison with the clock, in seconds.
    static constexpr double TimeEpsilon = 1e-8;

    explicit ArtifactContext(int contextId) : id(contextId) {}

    int Id() const { return id; }
    double Time() const { return time; }
    CombatMoment Now() const { return {id, time}; }
    bool HasReached(double moment) const { return time >= moment - TimeEpsilon; }

    /// Where the clock will stand when the present frame's steps are done.
    double FrameEnd() const { return frameEnd; }

    void Schedule(PendingEvent event);

    /// Both follow the clock until they end; at each step the blades move before the zones act.
    void AddBlade(ArtifactEffectPtr blade);
    void AddZone(ArtifactEffectPtr zone);

    int PendingEventCount() const { return static_cast<int>(events.size() + blades.size()); }

    /// Moves the clock on, stopping at every event that falls due on the way.
    void RunUntil(double end);

    /// Runs what is due already, without moving the clock.
    void RunDueEvents() { DrainDue(time); }

    /// Back to time 0, with nothing pending or remembered.
    void Reset();

    /// Resets for good: the clock stays at 0 and nothing can be added. Safe from inside a running effect.
    void Close();

    /// By item instance id. At every step of the clock, lapsed runes are dropped and a lapsed focus loses its stacks.
    std::map<InstanceId, HunterFocus> Focus;
    std::map<InstanceId, std::vector<Rune>> Runes;

private:
    void DrainDue(double end);
    void AdvanceContinuous(double target);
    void RunNextEvent();
    void Expire();

    int id;
    double time = 0.0;
    double frameEnd = 0.0;
    bool closed = false;
    std::vector<PendingEvent> events; ///< A heap, with the next event in front.
    std::vector<ArtifactEffectPtr> blades;
    std::vector<ArtifactEffectPtr> zones;
};

} // namespace Keepstone

/*
 * Runs one combat clock, with a heap of timed events and lists of blades and zones that advance
 * between them. Time moves from event to event, so each event sees the blades and zones brought up
 * to its own instant. Closing empties everything and makes later additions fall away.
 */
#include "Game/Artifacts/ArtifactContext.h"

#include <algorithm>
#include <tuple>

namespace Keepstone
{
namespace
{

// Standard heaps keep the greatest element in front, so comparing with "later" puts the earliest
// there. At equal times serial 3 runs before serial 5.
constexpr auto RunsLater = [](const PendingEvent& a, const PendingEvent& b) {
    return std::tie(a.Due, a.Serial, a.Item, a.Segment) > std::tie(b.Due, b.Serial, b.Item, b.Segment);
};

/// An effect may end the run, which empties the list under its feet.
void AdvanceAll(std::vector<ArtifactEffectPtr>& effects)
{
    for (size_t index = 0; index < effects.size(); ++index)
    {
        // Moved out so that the effect survives its own Advance if the list is cleared meanwhile.
        // Finished effects leave a null behind, erased after the loop.
        ArtifactEffectPtr effect = std::move(effects[index]);
        if (effect && effect->Advance() && index < effects.size())
            effects[index] = std::move(effect);
    }
    std::erase(effects, nullptr);
}

} // namespace

void ArtifactContext::Schedule(PendingEvent event)
{
    if (closed)
        return;
    events.push_back(std::move(event));
    std::push_heap(events.begin(), events.end(), RunsLater);
}

void ArtifactContext::AddBlade(ArtifactEffectPtr blade)
{
    if (!closed)
        blades.push_back(std::move(blade));
}

void ArtifactContext::AddZone(ArtifactEffectPtr zone)
{
    if (!closed)
        zones.push_back(std::move(zone));
}

// From 1.00 to 1.10 with an event at 1.04, blades and zones advance to 1.04, the event runs, and
// they go on to 1.10.
void ArtifactContext::RunUntil(double end)
{
    frameEnd = end;
    DrainDue(end);
    AdvanceContinuous(end);
    DrainDue(end); // The sweeps of that last step.
}

void ArtifactContext::Expire()
{
    for (auto& [item, focus] : Focus)
    {
        // Expired focus keeps its entry with no stacks, whereas expired runes are removed.
        if (focus.Expires <= time)
            focus.Stacks = 0;
    }
    for (auto& [item, runes] : Runes)
        std::erase_if(runes, [this](const Rune& rune) { return rune.Expires <= time; });
}

void ArtifactContext::Reset()
{
    time = 0.0;
    events.clear();
    blades.clear();
    zones.clear();
    Focus.clear();
    Runes.clear();
}

void ArtifactContext::Close()
{
    closed = true;
    Reset();
}

void ArtifactContext::DrainDue(double end)
{
    while (!events.empty() && events.front().Due <= end + TimeEpsilon)
    {
        // Advancing schedules the sweeps of blades, which may have to run before the event that it stops at.
        if (const double due = events.front().Due; due > time + TimeEpsilon)
            AdvanceContinuous(due);
        else
            RunNextEvent();
    }
}

void ArtifactContext::AdvanceContinuous(double target)
{
    if (closed || target <= time + TimeEpsilon)
        return;
    // The clock is set first, so expiry and the effects work with the new time.
    time = target;
    Expire();
    AdvanceAll(blades);
    AdvanceAll(zones);
}

void ArtifactContext::RunNextEvent()
{
    std::pop_heap(events.begin(), events.end(), RunsLater);
    // Taken off the heap before it runs, because the effect may schedule more events or clear them
    // all; this local copy keeps it alive.
    const PendingEvent event = std::move(events.back());
    events.pop_back();

    if (event.StartsEffect)
        event.Effect->Start();
    else
        event.Effect->PlaySegment(event.Segment);
}

} // namespace Keepstone

/*
 * Runs component starts, per-frame steps and routines. New components go into an arrival list and
 * are merged in order just before a walk, so callbacks can add more while the entries are being
 * walked. A step walk first drains the queued starts, and still starts a component right before
 * its first step if the queue missed it. Handles let a component die while it is listed.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Keepstone
{

void Scheduler::Enrol(Component& component)
{
    if (component.type->takesFrameSteps)
        frameSteps.Add(component);
    if (component.type->takesLateSteps)
        lateSteps.Add(component);
}

void Scheduler::StartRoutine(Component& owner, Routine routine)
{
    routines.push_back({owner, std::move(routine)});
    routines.back().routine.Resume();
}

void Scheduler::RunRoutines()
{
    const auto hasEnded = [](const RunningRoutine& running) {
        const Component* owner = running.owner.Get();
        // An inactive owner ends its routine for good; it is not paused.
        return owner == nullptr || owner->IsDestroyed() || !owner->Object().IsActiveInHierarchy() ||
               running.routine.IsDone();
    };
    // Routines live in a list, so one that starts another while resumed leaves this walk valid.
    // Ended ones are removed afterwards for the same reason.
    for (const RunningRoutine& running : routines)
    {
        if (!hasEnded(running) && running.routine.IsDue())
            running.routine.Resume();
    }
    routines.remove_if(hasEnded);
}

void Scheduler::StepList::Prepare()
{
    std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
    std::sort(arrivals.begin(), arrivals.end());
    for (const Entry& arrival : arrivals)
        entries.insert(std::upper_bound(entries.begin(), entries.end(), arrival), arrival);
    arrivals.clear();
}

bool Scheduler::TakesSteps(const Component* component)
{
    return component != nullptr && component->running && !component->IsDestroyed();
}

void Scheduler::StartOnce(Component& component)
{
    // The flag is set before the call, so OnStart cannot run twice, even if it leads back here.
    if (!std::exchange(component.started, true))
        RunGuarded([&component] { component.OnStart(); });
}

void Scheduler::RunStarts()
{
    // OnStart may enable further components, which queue their own starts, so batches run until
    // none arrive.
    while (!starts.arrivals.empty())
    {
        starts.Prepare();
        for (const Entry& entry : starts.entries)
        {
            if (TakesSteps(entry.component.Get()))
                StartOnce(*entry.component);
        }
        starts.entries.clear();
    }
}

void Scheduler::RunSteps(StepList& list, void (Component::*step)())
{
    RunStarts();
    list.Prepare();
    for (const Entry& entry : list.entries)
    {
        Component* component = entry.component.Get();
        if (TakesSteps(component))
            StartOnce(*component); // It may have been enabled earlier in this walk.
        // Asked again because OnStart may have disabled or destroyed the component.
        if (TakesSteps(component))
            RunGuarded([component, step] { (component->*step)(); });
    }
}

} // namespace Keepstone

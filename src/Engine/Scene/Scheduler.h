// Gives components their starts, steps and routines: by execution order, then by creation.
// Components may come and go during any walk; one that comes joins the next walk.
#pragma once

#include "Engine/Base/Service.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"

#include <list>
#include <vector>

namespace Keepstone
{

class Scheduler : public Service<Scheduler>
{
public:
    void Enrol(Component& component);
    void QueueStart(Component& component) { starts.Add(component); }
    void StartRoutine(Component& owner, Routine routine);

    void RunFrameSteps() { RunSteps(frameSteps, &Component::OnFrame); }
    void RunRoutines();
    void RunLateSteps() { RunSteps(lateSteps, &Component::OnLateFrame); }

private:
    struct Entry
    {
        int order;
        uint64_t id;
        Handle<Component> component;

        bool operator<(const Entry& other) const { return order != other.order ? order < other.order : id < other.id; }
    };

    struct StepList
    {
        void Add(Component& component) { arrivals.push_back({component.ExecutionOrder(), component.Id(), component}); }

        /// Drops the dead and sorts in those that have arrived.
        void Prepare();

        std::vector<Entry> entries;
        std::vector<Entry> arrivals;
    };

    struct RunningRoutine
    {
        Handle<Component> owner;
        Routine routine;
    };

    static bool TakesSteps(const Component* component);
    static void StartOnce(Component& component);
    void RunStarts();
    void RunSteps(StepList& list, void (Component::*step)());

    StepList starts;
    StepList frameSteps;
    StepList lateSteps;
    std::list<RunningRoutine> routines;
};

} // namespace Keepstone

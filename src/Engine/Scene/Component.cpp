/*
 * Turns a component's flags into callbacks: creation when its object is first active, then
 * OnEnable or OnDisable whenever UpdateRunning finds that what should run differs from what does.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"

namespace Keepstone
{

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    UpdateRunning();
}

void Component::Destroy()
{
    if (!std::exchange(destroyed, true))
        World::Get().QueueDestruction(*this);
}

void Component::StartRoutine(Routine routine)
{
    Scheduler::Get().StartRoutine(*this, std::move(routine));
}

void Component::CreateIfDue()
{
    if (created || finished || !object->IsActiveInHierarchy())
        return;
    // Set before the callback, so an OnCreate that switches its object off and on cannot cause a
    // second creation.
    created = true;
    Scheduler::Get().Enrol(*this);
    RunGuarded([this] { OnCreate(); });
}

void Component::UpdateRunning()
{
    // Once finished is set this stays false, which is how Finish brings about the last OnDisable.
    const bool shouldRun = created && enabled && !finished && object->IsActiveInHierarchy();
    if (running == shouldRun)
        return;
    running = shouldRun;
    if (running && !started)
        Scheduler::Get().QueueStart(*this);
    RunGuarded([this] { running ? OnEnable() : OnDisable(); });
}

} // namespace Keepstone

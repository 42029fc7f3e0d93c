/*
 * Keeps a shelf for each path with its loaded template and idle instances. Spawn takes an idle
 * instance or creates one, begins it and lists it as active; ReleaseIf later takes it off that
 * list and passes it to Retire, which shelves or destroys it. `instances` covers playing and idle
 * ones, so whatever adds or loses one must change it too. Active entries and the path index point
 * at shelves, which stay in place because the deque only grows at its end until Clear.
 */
#include "VFX/Equipment/EquipmentVfxPool.h"

#include "Engine/Scene/Template.h"

#include <utility>

namespace Keepstone
{

/// Destroyed instances are always released; the predicate sees only live ones.
template <typename Predicate>
void EquipmentVfxPool::ReleaseIf(Predicate isDone)
{
    // Retire runs inside the test, which erase_if applies exactly once to each entry, so nothing
    // is retired twice.
    std::erase_if(active, [&](const Playing& playing) {
        EquipmentVfxInstance* instance = playing.instance.Get();
        if (instance != nullptr && instance->IsAlive() && !isDone(*instance))
            return false;
        Retire(playing);
        return true;
    });
}

EquipmentVfxHandle EquipmentVfxPool::Spawn(std::string_view resourcePath, CombatMoment when,
                                           const ClipPlacement& placement)
{
    if (cleared || resourcePath.empty() || ActiveCount() >= MaximumActive)
        return {};

    Shelf& shelf = ShelfFor(resourcePath);
    EquipmentVfxInstance* instance = Reuse(shelf);
    if (instance == nullptr)
        instance = Create(shelf);
    if (instance == nullptr)
        return {};

    instance->Begin(when, placement);
    // While no context has been set, the effect's own stands in for it and the comparison holds,
    // so it is shown.
    instance->SetVisible(activeContext.value_or(when.context) == when.context);
    active.push_back({instance, &shelf});
    ++spawns;
    return EquipmentVfxHandle(*instance);
}

void EquipmentVfxPool::Update(CombatMoment now)
{
    SetActiveContext(now.context);
    // An effect that ends at 5.0 is released by an update at 5.0 and is not sampled at its end.
    // Other contexts have clocks of their own, so their effects are not compared with this time.
    ReleaseIf([now](const EquipmentVfxInstance& instance) {
        return instance.Context() == now.context && instance.EndTime() <= now.time;
    });
    // The release above also dropped destroyed instances, so these can be used without a check.
    for (const Playing& playing : active)
    {
        if (playing.instance->Context() == now.context)
            playing.instance->Sample(now.time);
    }
}

void EquipmentVfxPool::SetActiveContext(int context)
{
    // An empty optional equals no context, so the first call always goes through.
    if (std::exchange(activeContext, context) == context)
        return;
    for (const Playing& playing : active)
    {
        if (EquipmentVfxInstance* instance = playing.instance.Get())
            instance->SetVisible(instance->Context() == context);
    }
}

void EquipmentVfxPool::Release(EquipmentVfxHandle handle)
{
    if (const EquipmentVfxInstance* released = handle.Get())
        ReleaseIf([released](const EquipmentVfxInstance& instance) { return &instance == released; });
}

void EquipmentVfxPool::DiscardContext(int context)
{
    ReleaseIf([context](const EquipmentVfxInstance& instance) { return instance.Context() == context; });
}

void EquipmentVfxPool::Clear()
{
    cleared = true;
    active.clear();
    shelvesByPath.clear();
    shelves.clear();
    instances = 0;
    // Instances are created beneath the container, so destroying it takes them all along without
    // retiring each.
    if (container && !container->IsDestroyed())
    {
        container->SetActive(false);
        container->Destroy();
    }
}

EquipmentVfxPool::Shelf& EquipmentVfxPool::ShelfFor(std::string_view resourcePath)
{
    if (const auto found = shelvesByPath.find(resourcePath); found != shelvesByPath.end())
        return *found->second;

    Shelf& shelf = shelves.emplace_back();
    shelf.path = resourcePath;
    // A shelf without a usable clip is kept as well, so a failed path is not loaded again at each
    // spawn.
    if (Asset<Template> loaded = LoadAsset<Template>(resourcePath); loaded && loaded->Get<EquipmentVfxClip>())
        shelf.clipTemplate = std::move(loaded);
    // The key views the shelf's own string, since the argument may not outlive the call. That path
    // must not change afterwards.
    shelvesByPath.emplace(shelf.path, &shelf);
    return shelf;
}

EquipmentVfxInstance* EquipmentVfxPool::Reuse(Shelf& shelf)
{
    while (!shelf.idle.empty())
    {
        EquipmentVfxInstance* instance = shelf.idle.back().Get();
        shelf.idle.pop_back();
        if (instance != nullptr && !instance->IsDestroyed())
            return instance;
        // An idle object that was destroyed elsewhere gives its place in the budget back.
        --instances;
    }
    return nullptr;
}

EquipmentVfxInstance* EquipmentVfxPool::Create(const Shelf& shelf)
{
    // Spawn allows at most 219 others playing at this point, so of 360 instances at least 141 are
    // idle and one can make room.
    if (instances >= MaximumInstances && !EvictOneIdle())
        return nullptr;
    if (!shelf.clipTemplate)
        return nullptr;

    if (!container || container->IsDestroyed())
        container = SceneObject::Create("EquipmentVFX_Pool");
    // Created inactive, so the instance can take over the clip's components before they run.
    // ShelfFor accepts only templates that have a clip, which is why the result of Get is used
    // directly.
    SceneObject& root = InstantiateInactive(shelf.clipTemplate->Root(), container.Get());
    ++instances;
    return &root.Add<EquipmentVfxInstance>(*root.Get<EquipmentVfxClip>());
}

bool EquipmentVfxPool::EvictOneIdle()
{
    const auto stocked = std::ranges::find_if(shelves, [](const Shelf& shelf) { return !shelf.idle.empty(); });
    if (stocked == shelves.end())
        return false;
    Discard(stocked->idle.back());
    stocked->idle.pop_back();
    return true;
}

void EquipmentVfxPool::Retire(const Playing& playing)
{
    const bool intact = playing.instance && !playing.instance->IsDestroyed();
    if (intact)
        playing.instance->Stop();
    // With 12 already idle for the path, the next one released is destroyed instead of kept.
    if (intact && std::ssize(playing.shelf->idle) < MaximumIdlePerPath)
        playing.shelf->idle.push_back(playing.instance);
    else
        Discard(playing.instance);
}

void EquipmentVfxPool::Discard(Handle<EquipmentVfxInstance> instance)
{
    if (instance)
        instance->Object().Destroy();
    --instances;
}

} // namespace Keepstone

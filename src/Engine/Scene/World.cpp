/*
 * Owns the live object tree and carries out destruction and scene changes. Destroying queues an
 * object or component; DestroyQueued later runs the callbacks, then has the owners free what is
 * doomed. EndFrame handles timed destructions first, then the queue, and last a requested scene
 * change, so the old scene is settled before it is replaced.
 */
#include "Engine/Scene/World.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Template.h"

namespace Keepstone
{

World::World() : container(SceneObject::CreateContainer(true)) {}

World::~World()
{
    // Cleared here, while the members that destroy callbacks may use still exist.
    Clear();
}

bool World::CanLoadScene(std::string_view path)
{
    return LoadAsset<Template>(path) != nullptr;
}

bool World::ChangeSceneNow(std::string path)
{
    // Loaded before anything is destroyed, so a failure leaves the current scene as it was.
    const Asset<Template> scene = LoadAsset<Template>(path);
    if (!scene)
    {
        Log::Error("[Scene] The scene \"{}\" cannot be loaded.", path);
        return false;
    }

    DestroyRoots(false);
    scenePath = std::move(path);
    InstantiateChildren(scene->Root());
    RunGuarded([this] { SceneLoaded.Raise(scenePath); });
    return true;
}

void World::QueueDestruction(SceneObject& object, float afterScaledSeconds)
{
    timedDestructions.push_back({object, Clock::Get().Time() + afterScaledSeconds});
}

void World::EndFrame()
{
    std::erase_if(timedDestructions, [now = Clock::Get().Time()](const TimedDestruction& timed) {
        if (timed.object && timed.time <= now)
            timed.object->Destroy();
        // An entry stays until its handle is empty, so it also goes when the object was destroyed
        // some other way.
        return !timed.object;
    });
    DestroyQueued();

    // The count is tested before it is lowered: 0 changes the scene in this call, while 1 becomes
    // 0 now and changes it in the next. The request is emptied before the change, so that one made
    // by the new scene's callbacks is kept.
    if (request && request->framesToWait-- == 0)
        ChangeSceneNow(std::exchange(request, std::nullopt)->path);
}

void World::Clear()
{
    DestroyRoots(true);
}

void World::DestroyRoots(bool keptOnesToo)
{
    // Again and again, since a destroy callback may leave a new object behind.
    do
    {
        // Roots queued below are freed at the top of the next pass. The loop ends with a pass that
        // leaves no object queued.
        DestroyQueued();
        for (const auto& root : container->Children())
        {
            if (keptOnesToo || !root->IsKeptAcrossScenes())
                root->Destroy();
        }
    } while (!doomedObjects.empty());
}

void World::DestroyQueued()
{
    if (doomedObjects.empty() && doomedComponents.empty())
        return;

    // Callbacks may destroy or add more; nothing is freed until all of them have run.
    while (SceneObject::Finish(CollectDoomed()))
    {
    }

    // Owners are held by handle because freeing one may free another that lies inside it.
    std::vector<Handle<SceneObject>> owners;
    const auto addOwner = [&owners](SceneObject* owner) {
        // This merges neighbouring repeats, not all of them: A, A, B, A becomes A, B, A.
        if (owners.empty() || owners.back().Get() != owner)
            owners.emplace_back(owner);
    };
    for (const Handle<Component>& component : doomedComponents)
        addOwner(&component->Object());
    for (const Handle<SceneObject>& object : doomedObjects)
    {
        object->released = true;
        addOwner(object->parent);
    }
    // Emptied before freeing, so that what destructors queue is kept for a later call.
    doomedComponents.clear();
    doomedObjects.clear();

    for (const Handle<SceneObject>& owner : owners)
    {
        if (owner)
            owner->FreeDestroyed();
    }

    // What a destructor destroyed inside a tree that was being freed is gone already.
    std::erase_if(doomedObjects, [](const auto& object) { return !object; });
    std::erase_if(doomedComponents, [](const auto& component) { return !component; });
}

std::vector<Component*> World::CollectDoomed() const
{
    // Gathered afresh for each round of callbacks, as the queues may have grown. A component
    // queued by itself can appear again as part of a queued tree.
    std::vector<Component*> doomed;
    doomed.reserve(doomedComponents.size());
    for (const Handle<Component>& component : doomedComponents)
        doomed.push_back(component.Get());
    for (const Handle<SceneObject>& object : doomedObjects)
        object->ForEachInChildren<Component>(Search::IncludeInactive, [&](Component& c) { doomed.push_back(&c); });
    return doomed;
}

} // namespace Keepstone

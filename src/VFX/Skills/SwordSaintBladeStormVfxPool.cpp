/*
 * Keeps idle storms and hit flashes on two shelves and lends them out. Acquire takes the one idle
 * longest or instantiates the template inactive; the effect's Play gets a callback that ends in
 * Release, and PutAway shelves the copy again. The static entry points find the pool through one
 * file-level handle, which GetOrCreate fills and OnDestroy clears.
 */
#include "VFX/Skills/SwordSaintBladeStormVfxPool.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Template.h"
#include "VFX/Skills/SwordSaintBladeStormHitVfx.h"
#include "VFX/Skills/SwordSaintBladeStormVfx.h"

#include <utility>

namespace Keepstone
{
namespace
{

Handle<SwordSaintBladeStormVfxPool> instance;

} // namespace

SwordSaintBladeStormVfx* SwordSaintBladeStormVfxPool::PlayStorm(SceneObject* owner, float radius, float duration)
{
    SwordSaintBladeStormVfxPool& pool = GetOrCreate();
    SwordSaintBladeStormVfx* storm = pool.Acquire(pool.stormPool);
    if (storm == nullptr)
        return nullptr;
    // Captures a handle, not a reference, and checks it, since the storm may finish after the pool
    // is gone.
    storm->Play(owner, radius, duration, [self = Handle(pool)](SwordSaintBladeStormVfx& finished) {
        if (SwordSaintBladeStormVfxPool* owning = self.Get())
            owning->Release(owning->stormPool, finished);
    });
    return storm;
}

void SwordSaintBladeStormVfxPool::PlayHit(Vec3 position)
{
    SwordSaintBladeStormVfxPool& pool = GetOrCreate();
    if (SwordSaintBladeStormHitVfx* hit = pool.Acquire(pool.hitPool))
    {
        hit->Play(position, [self = Handle(pool)](SwordSaintBladeStormHitVfx& finished) {
            if (SwordSaintBladeStormVfxPool* owning = self.Get())
                owning->Release(owning->hitPool, finished);
        });
    }
}

void SwordSaintBladeStormVfxPool::Warmup(int hitCapacity)
{
    SwordSaintBladeStormVfxPool& pool = GetOrCreate();
    // Marked before anything is made, so later calls do nothing, even with a larger capacity.
    if (std::exchange(pool.prewarmed, true))
        return;

    if (SwordSaintBladeStormVfx* storm = pool.Acquire(pool.stormPool))
        pool.PutAway(pool.stormPool, *storm);
    if (hitCapacity <= 0)
        return;

    // Held back until all are made: a flash put away at once would be the very one the next
    // Acquire returns, and the shelf would not grow past one. A capacity of 40 makes 24.
    std::vector<SwordSaintBladeStormHitVfx*> hits;
    for (int count = std::max(1, std::min(hitCapacity, MaxWarmHits)); std::ssize(hits) < count;)
    {
        SwordSaintBladeStormHitVfx* hit = pool.Acquire(pool.hitPool);
        // Without a usable template the list would not grow and the loop would not end.
        if (hit == nullptr)
            break;
        hits.push_back(hit);
    }
    for (SwordSaintBladeStormHitVfx* hit : hits)
        pool.PutAway(pool.hitPool, *hit);
}

int SwordSaintBladeStormVfxPool::ActiveStormCount()
{
    const SwordSaintBladeStormVfxPool* pool = Instance();
    if (pool == nullptr)
        return 0;
    int storms = 0;
    pool->Object().ForEachInChildren<SwordSaintBladeStormVfx>(Search::IncludeInactive,
                                                              [&storms](SwordSaintBladeStormVfx&) { ++storms; });
    // Storms out and idle are both children of the pool, so 3 found with 2 idle leaves 1 out.
    return storms - pool->IdleStormCount();
}

SwordSaintBladeStormVfxPool& SwordSaintBladeStormVfxPool::GetOrCreate()
{
    if (SwordSaintBladeStormVfxPool* existing = Instance())
        return *existing;
    SwordSaintBladeStormVfxPool& pool = SceneObject::Create(std::string(ObjectName)).Add<SwordSaintBladeStormVfxPool>();
    instance = pool;
    return pool;
}

SwordSaintBladeStormVfxPool* SwordSaintBladeStormVfxPool::Instance()
{
    SwordSaintBladeStormVfxPool* pool = instance.Get();
    return pool != nullptr && !pool->IsDestroyed() ? pool : nullptr;
}

void SwordSaintBladeStormVfxPool::OnDestroy()
{
    // A newer pool may have registered already, so only the registered one clears the handle.
    if (instance.Get() == this)
        instance = {};
}

template <typename T>
T* SwordSaintBladeStormVfxPool::Acquire(Shelf<T>& shelf)
{
    while (!shelf.idle.empty())
    {
        T* reused = shelf.idle.front().Get();
        shelf.idle.pop_front();
        if (reused != nullptr && !reused->IsDestroyed())
            return reused;
    }

    // A failed load leaves source empty, so a later Acquire with no idle copy tries again, though
    // the error is logged once.
    if (!shelf.source)
    {
        Asset<Template> loaded = LoadAsset<Template>(shelf.path);
        if (loaded && loaded->Get<T>() != nullptr)
            shelf.source = std::move(loaded);
        else if (!std::exchange(shelf.loggedMissing, true))
            Log::Error("{}", shelf.missingError);
    }
    if (!shelf.source)
        return nullptr;

    SceneObject& copy = InstantiateInactive(shelf.source->Root(), &Object());
    copy.SetName(shelf.source->Root().Name());
    return copy.Get<T>();
}

template <typename T>
void SwordSaintBladeStormVfxPool::PutAway(Shelf<T>& shelf, T& instance)
{
    instance.Object().SetActive(false);
    instance.Object().SetParent(&Object(), Keep::LocalPlacement);
    shelf.idle.emplace_back(instance);
}

template <typename T>
void SwordSaintBladeStormVfxPool::Release(Shelf<T>& shelf, T& instance)
{
    // A copy already put away is inactive. Shelving it twice would let two plays share one object.
    if (instance.Object().IsActiveSelf() && !instance.IsDestroyed())
        PutAway(shelf, instance);
}

} // namespace Keepstone

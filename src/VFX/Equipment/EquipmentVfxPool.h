// Makes, reuses, samples and releases clips for one owner, within a fixed budget.
// It keeps no clock. The effects of a context that is not being updated stay frozen and hidden, and do not end.
#pragma once

#include "VFX/Equipment/EquipmentVfxInstance.h"

#include <deque>
#include <optional>
#include <unordered_map>

namespace Keepstone
{

class Template;

class EquipmentVfxPool
{
public:
    static constexpr int MaximumActive = 220;
    /// Playing and idle together.
    static constexpr int MaximumInstances = 360;
    static constexpr int MaximumIdlePerPath = 12;

    EquipmentVfxPool() = default;
    EquipmentVfxPool(const EquipmentVfxPool&) = delete;
    EquipmentVfxPool& operator=(const EquipmentVfxPool&) = delete;
    ~EquipmentVfxPool() { Clear(); }

    /// A dead handle, silently, for a missing clip, a spent budget or a cleared pool.
    EquipmentVfxHandle Spawn(std::string_view resourcePath, CombatMoment when, const ClipPlacement& placement);

    /// Shows the context, releases its finished effects and samples the others.
    void Update(CombatMoment now);

    /// Hides the effects of every other context. Before the first call all are shown.
    void SetActiveContext(int context);

    /// Nothing for a handle that is dead or of another pool.
    void Release(EquipmentVfxHandle handle);
    void DiscardContext(int context);

    /// Destroys every effect, and refuses all spawns from then on.
    void Clear();

    int ActiveCount() const { return static_cast<int>(active.size()); }
    int InstanceCount() const { return instances; }
    /// Successful spawns so far.
    int SpawnCount() const { return spawns; }

private:
    /// What the pool keeps for one path.
    struct Shelf
    {
        std::string path;
        /// None when it is missing or has no clip.
        Asset<Template> clipTemplate;
        /// The last released is the first reused.
        std::vector<Handle<EquipmentVfxInstance>> idle;
    };

    struct Playing
    {
        Handle<EquipmentVfxInstance> instance;
        Shelf* shelf;
    };

    Shelf& ShelfFor(std::string_view resourcePath);
    EquipmentVfxInstance* Reuse(Shelf& shelf);
    EquipmentVfxInstance* Create(const Shelf& shelf);
    /// False when no object is idle.
    bool EvictOneIdle();
    template <typename Predicate>
    void ReleaseIf(Predicate isDone);
    void Retire(const Playing& playing);
    void Discard(Handle<EquipmentVfxInstance> instance);

    /// In spawn order.
    std::vector<Playing> active;
    /// In the order of first use, which is also the order of eviction.
    std::deque<Shelf> shelves;
    std::unordered_map<std::string_view, Shelf*> shelvesByPath;
    Handle<SceneObject> container;
    std::optional<int> activeContext;
    int instances = 0;
    int spawns = 0;
    bool cleared = false;
};

} // namespace Keepstone

// The clips that stay while an artifact's state lasts: runes orbiting a hero, and a hunter's marks above a target.
// A marker lives only while every pass of its context mentions it, and keeps its last place when its owner is gone.
#pragma once

#include "VFX/Equipment/EquipmentVfxPool.h"

#include <map>

namespace Keepstone
{

class ArtifactMarkers
{
public:
    enum class Kind
    {
        Rune,
        Focus,
    };

    struct Key
    {
        int context;
        Kind kind;
        /// A rune's serial, or a mark's place.
        int64_t serial;
        InstanceId item;

        auto operator<=>(const Key&) const = default;
    };

    /// A marker's place among those of its item.
    struct Seat
    {
        int slot = 0;
        int count = 0;
    };

    explicit ArtifactMarkers(EquipmentVfxPool& clips) : pool(clips) {}

    void BeginPass() { ++generation; }
    /// A marker whose clip is refused is not kept, and is tried again in the next pass.
    void Sync(const Key& key, double time, SceneObject& owner, Seat seat, double expires);
    void EndPass(int context);

    void Follow(CombatMoment now) const;
    void RemoveItem(const InstanceId& item);
    void RemoveContext(int context);

    /// Forgets every marker without releasing its clip.
    void Forget() { states.clear(); }

private:
    struct PersistentState
    {
        EquipmentVfxHandle effect;
        uint32_t generation = 0;
        Handle<SceneObject> owner;
        Handle<SpriteRenderer> ownerSprite;
        Handle<SpriteRenderer> healthBarSprite;
        Seat seat;

        void Attach(SceneObject& newOwner);
        void Position(Kind kind, double time) const;
        Vec2 OrbitPosition(double time) const;
        Vec2 StackPosition() const;
    };

    template <typename Predicate>
    void RemoveIf(Predicate matches);

    EquipmentVfxPool& pool;
    std::map<Key, PersistentState> states;
    uint32_t generation = 0;
};

} // namespace Keepstone

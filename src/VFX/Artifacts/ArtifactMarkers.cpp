/*
 * Keeps a map of lasting clips in step with the artifact state by marking and sweeping. A pass
 * raises the generation, Sync stamps each marker it keeps with it, and EndPass releases the
 * markers of one context that were left unstamped. Between passes Follow moves the clips with
 * their owners. The map holds handles to clips of the pool, so a clip can end by itself, and Sync
 * checks for that before it reuses an entry.
 */
#include "VFX/Artifacts/ArtifactMarkers.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "VFX/Equipment/EquipmentVfxLibrary.h"

namespace Keepstone
{
namespace
{

constexpr float RuneSize = 0.5f;
constexpr float OrbitRadiansPerSecond = 1.2f;
constexpr double OrbitClockPeriod = 100.0;
constexpr Vec2 OrbitRadii{0.62f, 0.3f};
constexpr Vec2 OrbitCenter{0.0f, 0.32f};

constexpr float FocusSize = 0.7f;
constexpr float FocusSpacing = 0.42f;
constexpr float MinOwnerHeight = 0.6f;
constexpr float GapAboveBareOwner = 0.34f;
constexpr float GapAboveOwner = 0.22f;
constexpr float GapAboveHealthBar = 0.2f;
constexpr int HealthBarSortingOrder = 100;

} // namespace

template <typename Predicate>
void ArtifactMarkers::RemoveIf(Predicate matches)
{
    std::erase_if(states, [&](const auto& entry) {
        if (!matches(entry.first, entry.second))
            return false;
        // The clip is released before the entry goes, because the entry holds the handle needed
        // for it.
        pool.Release(entry.second.effect);
        return true;
    });
}

void ArtifactMarkers::Sync(const Key& key, double time, SceneObject& owner, Seat seat, double expires)
{
    // An expired state is not stamped, so a marker it already has goes at the next EndPass.
    if (time >= expires)
        return;

    auto entry = states.find(key);
    if (entry == states.end() || !entry->second.effect.IsAlive())
    {
        const bool rune = key.kind == Kind::Rune;
        const EquipmentVfxHandle effect =
            pool.Spawn(EquipmentVfxLibrary::Part(rune ? "Rune_Orbit" : "Hunter_Focus"), {key.context, time},
                       {.size = Vec2(rune ? RuneSize : FocusSize), .duration = static_cast<float>(expires - time)});
        // An old entry whose clip had ended keeps its earlier stamp here, so EndPass removes it.
        if (!effect.IsAlive())
            return;
        entry = states.try_emplace(key).first;
        entry->second.effect = effect;
    }

    PersistentState& state = entry->second;
    if (state.owner.Get() != &owner)
        state.Attach(owner);
    state.seat = seat;
    state.generation = generation;
    state.effect.Get()->SetEndTime(expires);
    state.Position(key.kind, time);
}

void ArtifactMarkers::EndPass(int context)
{
    // All contexts share the generation, so the context test spares markers that this pass had no
    // reason to mention.
    RemoveIf([&](const Key& key, const PersistentState& state) {
        return key.context == context && state.generation != generation;
    });
}

void ArtifactMarkers::Follow(CombatMoment now) const
{
    for (const auto& [key, state] : states)
    {
        if (key.context == now.context)
            state.Position(key.kind, now.time);
    }
}

void ArtifactMarkers::RemoveItem(const InstanceId& item)
{
    RemoveIf([&item](const Key& key, const PersistentState&) { return key.item == item; });
}

void ArtifactMarkers::RemoveContext(int context)
{
    RemoveIf([context](const Key& key, const PersistentState&) { return key.context == context; });
}

void ArtifactMarkers::PersistentState::Attach(SceneObject& newOwner)
{
    owner = newOwner;
    ownerSprite = newOwner.GetInChildren<SpriteRenderer>();
    healthBarSprite = nullptr;
    newOwner.ForEachInChildren<SpriteRenderer>(Search::ActiveOnly, [this](SpriteRenderer& renderer) {
        if (!healthBarSprite && renderer.sortingOrder == HealthBarSortingOrder)
            healthBarSprite = renderer;
    });
}

void ArtifactMarkers::PersistentState::Position(Kind kind, double time) const
{
    if (EquipmentVfxInstance* instance = effect.Get(); instance != nullptr && owner)
        instance->SetPosition(kind == Kind::Rune ? OrbitPosition(time) : StackPosition());
}

Vec2 ArtifactMarkers::PersistentState::OrbitPosition(double time) const
{
    // The clock is wrapped as a double so that the float angle stays precise at large times. Slots
    // share the circle evenly: slot 1 of 3 is a third of a turn ahead of slot 0. A count of 0
    // divides by 1.
    const float angle = static_cast<float>(std::fmod(time, OrbitClockPeriod)) * OrbitRadiansPerSecond +
                        static_cast<float>(seat.slot) * 2.0f * Pi / static_cast<float>(std::max(seat.count, 1));
    return Vec2(owner->Position()) + OrbitCenter + OrbitRadii * Vec2(std::cos(angle), std::sin(angle));
}

Vec2 ArtifactMarkers::PersistentState::StackPosition() const
{
    const Vec2 base = owner->Position();
    float top = base.y + MinOwnerHeight;
    if (ownerSprite)
        top = std::max(top, ownerSprite->WorldBounds().YMax());

    // With the sprite's top at 0.8 and no bar, y is 1.14. With a bar whose top is at 1.0, it is
    // max(1.02, 1.2) = 1.2.
    const float y = healthBarSprite
                        ? std::max(top + GapAboveOwner, healthBarSprite->WorldBounds().YMax() + GapAboveHealthBar)
                        : top + GapAboveBareOwner;
    // Centres the row on the owner: three marks stand at -0.42, 0 and 0.42, two at -0.21 and 0.21.
    const float fromMiddle = static_cast<float>(seat.slot) - static_cast<float>(seat.count - 1) * 0.5f;
    return {base.x + fromMiddle * FocusSpacing, y};
}

} // namespace Keepstone

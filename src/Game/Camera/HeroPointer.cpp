/*
 * Finds slots and heroes under a screen point by casting a ray from the main camera, to drop a
 * carried hero or to select one. A drag runs from BeginDrag, which shows the slots, to
 * CompleteDrag or CancelDrag, which hide them again. In between, draggingHero turns away clicks
 * and a second drag.
 */
#include "Game/Camera/HeroPointer.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Camera/BattleCamera.h"
#include "Game/Camera/InterfaceCover.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/Army/HeroCommands.h"
#include "Game/Run/RunWorld.h"
#include "Map/TowerSlot.h"

#include <utility>

namespace Keepstone
{

namespace
{

constexpr float RayLength = 200.0f;

/// The component on the nearest collider along the ray, or on one of its ancestors.
template <typename T>
T* Pick(const Ray& ray)
{
    const std::optional<RayHit> hit = Physics::CastRay(ray, RayLength);
    return hit ? hit->collider->Object().GetInParents<T>() : nullptr;
}

} // namespace

void HeroPointer::BeginDrag(HeroType type, bool usesPointerEvents)
{
    if (draggingHero || !world.MapTakesInput() || !world.heroes.IsPending(type))
        return;

    draggingHero = true;
    heroDragUsesPointerEvents = usesPointerEvents;
    dragHeroType = type;
    world.battlefield.SetSlotsVisible(true);
}

void HeroPointer::CancelDrag()
{
    draggingHero = false;
    world.battlefield.SetSlotsVisible(false);
}

void HeroPointer::CompleteDrag(Vec2 screenPosition)
{
    // The flag is read and cleared in one step, so a second release of the same drag places
    // nothing.
    if (!std::exchange(draggingHero, false))
        return;

    // Runs on every way out from here, so the slots are hidden after a refused drop as well as
    // after a placement.
    const ScopeExit hideSlots([this] { CancelDrag(); });
    if (world.MapTakesInput() && !WidgetEventSystem::IsOverWidget(screenPosition))
        commands.PlacePending(FindDropSlot(screenPosition), dragHeroType);
}

void HeroPointer::HandleDragDrop()
{
    const Input& input = Input::Get();
    if (!heroDragUsesPointerEvents && input.WasReleased(MouseButton::Left))
        CompleteDrag(input.MousePosition());
}

TowerSlot* HeroPointer::FindDropSlot(Vec2 screenPosition) const
{
    if (!BattleCamera::Covers(screenPosition))
        return nullptr;

    const Ray ray = Camera::Main()->ScreenRay(screenPosition);
    if (TowerSlot* slot = Pick<TowerSlot>(ray); slot != nullptr && !slot->occupied)
        return slot;

    // Also reached when the slot under the point is occupied. The search centres on the ray's
    // origin, not on a hit point, and is skipped unless that origin has a negative z.
    const bool reachesMap = ray.origin.z < 0.0f;
    return reachesMap ? world.battlefield.FindFreeSlotNear(ray.origin) : nullptr;
}

void HeroPointer::Click(Vec2 screenPosition)
{
    if (draggingHero || !world.MapTakesInput() || cover.TakesPress(screenPosition) ||
        !BattleCamera::Covers(screenPosition))
        return;

    const Ray ray = Camera::Main()->ScreenRay(screenPosition);
    TowerSlot* slot = Pick<TowerSlot>(ray);
    // A slot wins over a hero on the same ray. An occupied slot selects its occupant even while
    // other heroes wait to be placed.
    if (slot == nullptr)
        world.heroes.Select(Pick<HeroUnit>(ray));
    else if (!slot->occupied && !world.heroes.Pending().empty())
        commands.PlaceFirstPending(slot);
    else
        world.heroes.Select(slot->occupant.Get());
}

} // namespace Keepstone

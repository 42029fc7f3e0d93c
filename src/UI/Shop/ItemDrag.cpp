/*
 * Carries one inventory item from Begin to End or Cancel; draggedItem is null outside a drag, and
 * the ghost is visible only during one. End finishes the drag first, then tests the rules again
 * and casts a ray from the main camera to find the hero under the pointer. A drop that finds no
 * deployed hero leaves the item where it was.
 */
#include "UI/Shop/ItemDrag.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "Map/TowerSlot.h"
#include "UI/Shop/InventoryTooltip.h"
#include "UI/Shop/Possessions.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{
namespace
{

constexpr Vec2 GhostSize{62.0f, 62.0f};
constexpr float DropRayLength = 250.0f;

/// The hero at the point, or the one on the slot there.
HeroUnit* HeroAt(const Camera& camera, Vec2 position)
{
    const std::optional<RayHit> hit = Physics::CastRay(camera.ScreenRay(position), DropRayLength);
    if (!hit)
        return nullptr;
    const SceneObject& object = hit->collider->Object();
    // A hero that is hit directly comes before the slot; an unoccupied slot yields null.
    if (auto* hero = object.GetInParents<HeroUnit>())
        return hero;
    const auto* slot = object.GetInParents<TowerSlot>();
    return slot != nullptr ? slot->occupant.Get() : nullptr;
}

} // namespace

ItemDrag::ItemDrag(VelmoorSentrelRuntimeShop& owner, WidgetRect& canvas)
    : shop(owner), dragImage(CreateImage(canvas, "EquipmentDragGhost", nullptr, Pinned(Anchor::Center, {}, GhostSize)))
{
    // Brings the newly made ghost into the idle state, hidden and without an icon.
    Cancel();
}

void ItemDrag::Begin(const EquippedItemPtr& item, Vec2 position)
{
    if (!shop.CanAct() || !IsInInventory(shop.Run(), item) || shop.Run().IsDraggingHero())
        return;
    shop.Tooltip().Hide();
    draggedItem = item;
    shop.SelectItem(item);
    shop.CloseItemDetails();

    SetShown(*dragImage, true);
    ShowItemIcon(*dragImage, item->definition);
    dragImage->Object().SetAsLastSibling();
    // This has to follow the setting of draggedItem, because Move does nothing while no drag is
    // active.
    Move(position);
}

void ItemDrag::Move(Vec2 position)
{
    WidgetRect& ghost = dragImage->GetRect();
    if (const std::optional<Vec2> local = ghost.ParentRect()->ScreenToLocal(position); local && IsActive())
        ghost.SetLocalPosition(*local);
}

void ItemDrag::End(Vec2 position)
{
    // Copied first, since Cancel clears draggedItem. Ending the drag before the drop means that
    // the refresh below no longer finds one active.
    const EquippedItemPtr item = draggedItem;
    Cancel();
    const Camera* camera = Camera::Main();
    if (!shop.CanAct() || camera == nullptr || !IsInInventory(shop.Run(), item) ||
        WidgetEventSystem::IsOverWidget(position))
        return;

    GameManager& run = shop.Run();
    if (HeroUnit* hero = HeroAt(*camera, position); hero != nullptr && run.IsHeroDeployed(hero))
    {
        // EquipFromInventory is not told the hero, so the target has to be selected before the
        // call.
        run.SetSelectedHero(hero);
        if (hero->CanEquip(item->definition))
        {
            run.EquipFromInventory(item);
        }
        else
        {
            shop.SelectItem(item);
            shop.OpenItemDetails();
        }
    }
    shop.RefreshNow();
}

void ItemDrag::Cancel()
{
    draggedItem = nullptr;
    ShowItemIcon(*dragImage, nullptr);
    SetShown(*dragImage, false);
}

} // namespace Keepstone

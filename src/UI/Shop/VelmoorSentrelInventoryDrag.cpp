/*
 * Passes pointer events on one card to the shop's shared tooltip and drag, always with the card's
 * own item. The card keeps no state of its own between events.
 */
#include "UI/Shop/VelmoorSentrelInventoryDrag.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "UI/Shop/InventoryTooltip.h"
#include "UI/Shop/ItemDrag.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{

VelmoorSentrelInventoryDrag::VelmoorSentrelInventoryDrag(VelmoorSentrelRuntimeShop& shop, EquippedItemPtr item)
    : Owner(shop), Item(std::move(item))
{
}

void VelmoorSentrelInventoryDrag::PointerEntered(const PointerEvent& event)
{
    // A finger also enters and leaves a card when it presses and lifts; without this check the
    // tooltip would follow those events instead of the tap.
    if (!event.IsTouch())
        Owner->Tooltip().Show(Item, GetRect());
}

void VelmoorSentrelInventoryDrag::PointerLeft(const PointerEvent& event)
{
    if (!event.IsTouch())
        Owner->Tooltip().LeaveCard(Item);
}

/// A tap on an artifact has opened its details, which the tooltip would cover.
void VelmoorSentrelInventoryDrag::PointerClicked(const PointerEvent& event)
{
    // The release that ends a drag must not count as a tap, so a dragging pointer is ruled out.
    if (event.IsTouch() && !event.dragging && !ArtifactEquipmentRules::IsArtifact(Item))
        Owner->Tooltip().Show(Item, GetRect());
}

void VelmoorSentrelInventoryDrag::DragStarted(const PointerEvent& event)
{
    // Only the primary pointer may pick an item up, so another button or a further finger starts
    // no drag.
    if (event.IsPrimary())
        Owner->Drag().Begin(Item, event.position);
}

void VelmoorSentrelInventoryDrag::DragMoved(const PointerEvent& event)
{
    Owner->Drag().Move(event.position);
}

void VelmoorSentrelInventoryDrag::DragEnded(const PointerEvent& event)
{
    Owner->Drag().End(event.position);
}

} // namespace Keepstone

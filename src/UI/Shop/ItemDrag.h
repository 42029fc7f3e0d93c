// Drag-to-equip: a ghost of an inventory item follows the pointer, and the hero it is dropped on takes the item.
// Positions are screen pixels.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "UI/Shop/ShopWidgetKit.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class ItemDrag
{
public:
    ItemDrag(VelmoorSentrelRuntimeShop& owner, WidgetRect& canvas);

    bool IsActive() const { return draggedItem != nullptr; }

    void Begin(const EquippedItemPtr& item, Vec2 position);
    void Move(Vec2 position);

    /// A hero that cannot take the item is selected, and the details say why. A drop on a widget does nothing.
    void End(Vec2 position);
    void Cancel();

    void DestroyGhost() { dragImage->Object().Destroy(); }

private:
    VelmoorSentrelRuntimeShop& shop;
    Handle<ImageWidget> dragImage;
    EquippedItemPtr draggedItem;
};

} // namespace Keepstone

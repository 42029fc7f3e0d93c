// The pointer on one inventory card: a mouse shows the tooltip by hovering and a finger by tapping, and either can
// drag the item off to a hero.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Engine/Widgets/PointerListeners.h"
#include "Engine/Widgets/WidgetRect.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class VelmoorSentrelInventoryDrag final : public Widget, public HoverListener, public PressListener, public DragListener
{
public:
    VelmoorSentrelInventoryDrag(VelmoorSentrelRuntimeShop& shop, EquippedItemPtr item);

    const Handle<VelmoorSentrelRuntimeShop> Owner;
    const EquippedItemPtr Item;

private:
    void PointerEntered(const PointerEvent& event) override;
    void PointerLeft(const PointerEvent& event) override;
    void PointerClicked(const PointerEvent& event) override;
    void DragStarted(const PointerEvent& event) override;
    void DragMoved(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override;
};

} // namespace Keepstone

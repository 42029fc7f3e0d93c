// One of the selected hero's equipment slots: the item's icon, or its name when it has none, or the word for "empty".
#pragma once

#include "Core/Data/EquipmentDefinition.h"
#include "UI/Kit/HudWidgets.h"
#include "UI/Kit/Watched.h"

namespace Keepstone
{

class HeroEquipmentSlot
{
public:
    /// The slot is the label's parent. Its child "EquipmentIcon" shows the item, and is created if there is none.
    explicit HeroEquipmentSlot(TextLabel& slotLabel);

    /// None empties the slot.
    void Show(const EquipmentDefinitionPtr& definition);

private:
    Handle<TextLabel> label;
    Handle<ImageWidget> frame;
    Handle<ImageWidget> icon;
    Watched<EquipmentDefinitionPtr> shown;
};

} // namespace Keepstone

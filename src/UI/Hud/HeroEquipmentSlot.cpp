/*
 * Shows one equipment definition through a slot's frame, icon and label. The constructor finds or
 * creates the icon, arranges the widgets and ends with the empty state; later calls of Show touch
 * them only when the definition differs from the last.
 */
#include "UI/Hud/HeroEquipmentSlot.h"

#include "Art/VelmoorSentrelIconResolver.h"
#include "UI/Kit/EquipmentSlotFrame.h"

namespace Keepstone
{

HeroEquipmentSlot::HeroEquipmentSlot(TextLabel& slotLabel) : label(slotLabel)
{
    SceneObject& slot = *slotLabel.Object().Parent();
    frame = slot.Get<ImageWidget>();
    if (const SceneObject* authored = slot.FindChild("EquipmentIcon"))
        icon = authored->Get<ImageWidget>();
    if (!icon)
        icon = CreateImage(WidgetRect::Of(slot), "EquipmentIcon", nullptr);

    icon->SetPreserveAspect(true);
    icon->rayCastTarget = false;
    Stretched(7).ApplyTo(icon->GetRect());

    slotLabel.style.alignment = TextAlignment::MiddleCenter;
    Stretched(9).ApplyTo(slotLabel.GetRect());
    // The icon may just have been created after the label, so the label is moved to the end to lie
    // above it.
    slotLabel.Object().SetAsLastSibling();
    Show(nullptr);
}

void HeroEquipmentSlot::Show(const EquipmentDefinitionPtr& definition)
{
    if (!shown.Changed(definition))
        return;

    const Asset<Sprite> sprite = VelmoorSentrelIconResolver::ResolveEquipmentIcon(definition);
    icon->SetSprite(sprite);
    SetShown(*icon, sprite != nullptr);
    EquipmentSlotFrame::Apply(*icon, definition, frame.Get());

    if (!definition)
        label->SetText("空");
    else
        label->SetText(sprite ? "" : definition->equipmentName);
    label->SetColor(definition ? HudPalette::InkGreen : HudPalette::Disabled);
}

} // namespace Keepstone

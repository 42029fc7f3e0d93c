/*
 * Places a slot skin behind an icon that shows an item and hides it when the icon is emptied or
 * disabled. Apply records what is shown through Bind; SyncSkin then decides whether a skin is
 * wanted and puts it inside the authored frame or around the icon. SyncSkin runs again in late
 * frames and before rendering, so repeating it must change nothing. The authored frame's colour is
 * borrowed while the skin shows, and HideSkin gives it back.
 */
#include "UI/Kit/EquipmentSlotFrame.h"

#include "Engine/Scene/FrameEvents.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/WidgetLayout.h"
#include "UI/Kit/EquipmentSlotGraphic.h"
#include "UI/Kit/Placement.h"

namespace Keepstone
{

void EquipmentSlotFrame::Apply(ImageWidget& target, const EquipmentDefinitionPtr& definition, ImageWidget* slotFrame)
{
    // An emptied slot still reaches Bind once the component exists, because that call takes the
    // old skin down.
    if (definition || target.Object().Get<EquipmentSlotFrame>() != nullptr)
        target.Object().GetOrAdd<EquipmentSlotFrame>().Bind(target, definition != nullptr, slotFrame);
}

EquipmentSlotGraphic* EquipmentSlotFrame::SlotGraphic() const
{
    return slotGraphic.Get();
}

void EquipmentSlotFrame::OnEnable()
{
    // Layouts move the icon after the late steps, so the skin follows it once more before it is drawn.
    beforeRender = FrameEvents::Get().BeforeRender.Subscribe([this] { SyncSkin(); });
    SyncSkin();
}

void EquipmentSlotFrame::OnDisable()
{
    beforeRender.Reset();
    HideSkin();
}

// The skin hangs under the frame or the icon's parent, not under the icon, so it would outlive
// this component if it were not destroyed here.
void EquipmentSlotFrame::OnDestroy()
{
    if (slotGraphic)
        slotGraphic->Object().Destroy();
}

void EquipmentSlotFrame::Bind(ImageWidget& target, bool showsItem, ImageWidget* slotFrame)
{
    // A frame that is the icon itself would turn transparent together with the item's picture, so
    // it counts as no frame.
    if (slotFrame == &target)
        slotFrame = nullptr;
    if (slotFrame != authoredFrame.Get())
    {
        // The old frame gets its colour back while authoredFrame still points to it; after the
        // assignment it would stay transparent.
        RestoreAuthoredFrame();
        authoredFrame = slotFrame;
    }
    icon = target;
    occupied = showsItem;
    if (occupied)
        target.SetColor(Color::White());
    SyncSkin();
}

void EquipmentSlotFrame::SyncSkin()
{
    if (!IsSkinWanted())
    {
        HideSkin();
        return;
    }
    icon->SetColor(Color::White());
    if (authoredFrame)
        FillAuthoredFrame();
    else
        SurroundIcon();
    slotGraphic->Object().SetActive(true);
}

bool EquipmentSlotFrame::IsSkinWanted() const
{
    if (!occupied || !IsActiveAndEnabled() || IsDestroyed() || !icon || !icon->IsEnabled())
        return false;
    return authoredFrame ? authoredFrame->IsEnabled() && authoredFrame->Object().IsActiveInHierarchy()
                         : Object().Parent() != nullptr;
}

WidgetRect& EquipmentSlotFrame::SkinUnder(SceneObject& parent)
{
    if (!slotGraphic)
    {
        SceneObject& skin = WidgetRect::Create(parent, "EquipmentSlotSkin").Object();
        skin.SetLayer(Object().GetLayer());
        skin.Add<LayoutHints>().ignoreLayout = true;
        slotGraphic = skin.Add<EquipmentSlotGraphic>();
        slotGraphic->rayCastTarget = false;
    }
    if (slotGraphic->Object().Parent() != &parent)
        slotGraphic->Object().SetParent(&parent);
    slotGraphic->SetColor(Color::White());
    return slotGraphic->GetRect();
}

void EquipmentSlotFrame::FillAuthoredFrame()
{
    WidgetRect& skin = SkinUnder(authoredFrame->Object());
    Stretched().ApplyTo(skin);
    skin.Object().SetLocalAngles({});
    skin.Object().SetLocalScale(1.0f);
    skin.Object().SetAsFirstSibling();
    SuppressAuthoredFrame();
}

// With pivot (0, 0.5), scale 1 and no rotation, the width grows by 6, all of it to the right, so
// the skin moves by (0 * 2 - 1) * 3 = -3 and 3 units show on either side.
void EquipmentSlotFrame::SurroundIcon()
{
    const SceneObject& iconObject = Object();
    const WidgetRect& iconRect = icon->GetRect();
    WidgetRect& skin = SkinUnder(*iconObject.Parent());

    // A rect grows away from its pivot, so the skin is moved to keep the margin even.
    Vec2 shift = (iconRect.pivot * 2.0f - Vec2(1.0f)) * StandalonePadding * Vec2(iconObject.LocalScale());
    shift = Rotated(shift, iconObject.LocalRotation());
    skin.Place(iconRect.anchorMin, iconRect.anchorMax, iconRect.pivot, iconRect.anchoredPosition + shift,
               iconRect.sizeDelta + Vec2(2.0f * StandalonePadding));
    skin.Object().SetLocalAngles(iconObject.LocalAngles());
    skin.Object().SetLocalScale(iconObject.LocalScale());

    const int iconIndex = iconObject.SiblingIndex();
    // The index counts after the skin has left its old place. With the icon at 4, a skin at 1 goes
    // to 3 and one at 6 goes to 4; either way it lands directly before the icon and is drawn
    // behind it.
    skin.Object().SetSiblingIndex(iconIndex > skin.Object().SiblingIndex() ? iconIndex - 1 : iconIndex);
}

void EquipmentSlotFrame::HideSkin()
{
    RestoreAuthoredFrame();
    if (slotGraphic)
        slotGraphic->Object().SetActive(false);
}

void EquipmentSlotFrame::SuppressAuthoredFrame()
{
    const Color current = authoredFrame->GetColor();
    // On a repeated sync the frame already wears the transparent colour set below. Taking that as
    // the original would lose its alpha, and a frame of alpha 0.8 would come back invisible. A
    // different colour was set from elsewhere and becomes the new original.
    if (!originalFrameColor || current != originalFrameColor->WithAlpha(0.0f))
        originalFrameColor = current;
    authoredFrame->SetColor(current.WithAlpha(0.0f));
}

void EquipmentSlotFrame::RestoreAuthoredFrame()
{
    // A frame that something else has recoloured meanwhile keeps that colour.
    if (originalFrameColor && authoredFrame && authoredFrame->GetColor() == originalFrameColor->WithAlpha(0.0f))
        authoredFrame->SetColor(*originalFrameColor);
    originalFrameColor.reset();
}

} // namespace Keepstone

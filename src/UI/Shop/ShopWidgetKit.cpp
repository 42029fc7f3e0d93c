/*
 * Builds the shop's widgets, either from scratch or by copying parts of authored templates. The
 * kit's methods supply its font and assets, and the free functions do the shared work of spawning,
 * blocking the pointer, wiring clicks and showing items. Most builders return the new widget so
 * that the caller can restyle it or wire it; a new button does nothing until it goes through Wire.
 */
#include "UI/Shop/ShopWidgetKit.h"

#include "Art/VelmoorSentrelIconResolver.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Widgets/ClipMask.h"
#include "Engine/Widgets/ScrollView.h"
#include "UI/Kit/EquipmentSlotFrame.h"
#include "UI/Kit/VelmoorUiFeedback.h"
#include "UI/Shop/VelmoorSentrelShopPageAssets.h"

namespace Keepstone
{
namespace
{

constexpr float MaxShrink = 3.0f;
constexpr float SmallestFontSize = 14.0f;
constexpr float SmallButtonFontSize = 20.0f;
constexpr float ActionFontSize = 17.0f;
constexpr std::string_view SmallButtonSprite = "UI/Shop/Card";
constexpr Color SmallButtonColor = Color::FromBytes(209, 186, 135, 160);

} // namespace

TextLabel& ShopWidgetKit::NewText(WidgetRect& parent, std::string name, const Rect& area, float size,
                                  std::string_view text) const
{
    TextLabel& label = CreateLabel(parent, std::move(name), font, text,
                                   {size, ShopPalette::Fine, TextAlignment::MiddleLeft}, OnPage(area));
    label.style.wordWrap = false;
    return label;
}

TextLabel& ShopWidgetKit::QuickBuyText(WidgetRect& parent, std::string name, const Rect& area, float size,
                                       std::string_view text) const
{
    TextLabel& label = NewText(parent, std::move(name), area, size, text);
    // The lower bound is the size less 3, but not below 14: size 20 may shrink to 17, and size 16
    // to 14 rather than 13. A size under 14 would put the lower bound above the upper one.
    label.style.autoSize = {std::max(size - MaxShrink, SmallestFontSize), size};
    label.style.overflow = TextOverflow::Ellipsis;
    return label;
}

ButtonWidget& ShopWidgetKit::SmallButton(WidgetRect& parent, std::string name, std::string_view text,
                                         const Rect& area) const
{
    WidgetRect& rect = CreateEmptyRect(parent, std::move(name), OnPage(area));
    // BlockPanel leaves a transparent image that takes presses; the colour and sprite set next
    // turn that same image into the visible plate.
    ImageWidget& plate = BlockPanel(rect);
    plate.SetColor(SmallButtonColor);
    plate.SetSliced(LoadAsset<Sprite>(SmallButtonSprite), 1.0f);
    // The label is a child of the button, so its area starts at the button's own corner. An area
    // 80 wide and 30 high gives a label from 0, 0 to 80, 30 wherever the button stands.
    TextLabel& label = NewText(rect, "Label", Rect::FromMinMax({}, area.Size()), SmallButtonFontSize, text);
    label.style.alignment = TextAlignment::MiddleCenter;
    return rect.Object().Add<ButtonWidget>();
}

ButtonWidget& ShopWidgetKit::Action(WidgetRect& parent, std::string_view name, std::string_view text, Vec2 corner,
                                    float width) const
{
    WidgetRect& rect = Spawn(assets->ActionButton->Root(), parent, name);
    // The copy brings the template's placement along, which is replaced here. The caller picks the
    // corner and width, but the height is the same for all action buttons.
    rect.PlaceFromTopLeft({corner.x, corner.y, width, ActionHeight});
    TextLabel& label = FindLabel(rect.Object(), "Label");
    label.SetText(text);
    label.style.fontSize = ActionFontSize;
    return RequirePart<ButtonWidget>(rect.Object());
}

WidgetRect& ShopWidgetKit::ParchmentPanel(WidgetRect& parent, std::string name, const Placement& placement) const
{
    WidgetRect& panel = CreateEmptyRect(parent, std::move(name), placement);
    // Each layer becomes the last child, so the order of this list is the order of stacking: paper
    // below, then border, then rivets.
    for (const std::string_view layer : {"Paper_Tiled", "Border_FixedCorners", "Rivets_Independent"})
        Spawn(RequireChild(assets->EquipmentDeck->Root(), layer), panel, layer);
    BlockPanel(panel);
    return panel;
}

WidgetRect& Spawn(const SceneObject& original, WidgetRect& parent, std::string_view name)
{
    SceneObject& copy = Instantiate(original, &parent.Object());
    copy.SetName(name);
    return WidgetRect::Of(copy);
}

ImageWidget& BlockPanel(WidgetRect& rect)
{
    // An image that the rect already has is reused, and its colour is cleared as well. Call this
    // before giving the image a look, not after.
    auto& image = rect.Object().GetOrAdd<ImageWidget>();
    image.SetColor(Color::Clear());
    image.rayCastTarget = true;
    return image;
}

ScrollView& CreateScrollArea(WidgetRect& parent, std::string name, std::string contentName, const Rect& area,
                             float sensitivity)
{
    WidgetRect& viewport = CreateEmptyRect(parent, std::move(name), OnPage(area));
    BlockPanel(viewport);
    viewport.Object().Add<ClipMask>();
    auto& view = viewport.Object().Add<ScrollView>();
    // The content is a child of the viewport, hence the area moved to the origin. It must be made
    // larger than the viewport before there is anything to scroll, and the mask hides what sticks
    // out.
    view.content = CreateEmptyRect(viewport, std::move(contentName), OnPage(Rect::FromMinMax({}, area.Size())));
    view.sensitivity = sensitivity;
    return view;
}

void Wire(ButtonWidget& button, ClickAction action)
{
    // The old listeners go first. Clearing them after BindCard could take the cue away again, and
    // not clearing them would run earlier actions along with the new one when a button is wired
    // twice.
    button.RemoveAllListeners();
    VelmoorUiFeedback::BindCard(button);
    button.Clicked.Listen(std::move(action));
    button.navigation = false;
}

void ShowItemIcon(ImageWidget& icon, const EquipmentDefinitionPtr& definition, ImageWidget* authoredFrame)
{
    icon.SetSprite(VelmoorSentrelIconResolver::ResolveEquipmentIcon(definition));
    icon.SetPreserveAspect(true);
    EquipmentSlotFrame::Apply(icon, definition, authoredFrame);
}

void ShowSampleIcon(const SceneObject& holder, const EquipmentDefinitionPtr& definition, float size)
{
    auto& icon = FindPart<ImageWidget>(holder, "SampleIcon_Replaceable");
    icon.GetRect().sizeDelta = Vec2(size);
    // The parent's image serves as the authored frame. If the parent has none, the pointer is null
    // and the icon is framed as an unframed slot.
    ShowItemIcon(icon, definition, icon.Object().Parent()->Get<ImageWidget>());
}

ImageWidget& CreateItemIcon(WidgetRect& parent, std::string name, const EquipmentDefinitionPtr& definition, Vec2 corner,
                            float size)
{
    ImageWidget& icon = CreateImage(parent, std::move(name), nullptr, OnPage({corner.x, corner.y, size, size}));
    ShowItemIcon(icon, definition);
    return icon;
}

} // namespace Keepstone

/*
 * Assembles the shop's hero and item cards on a common clickable body. AddCardBody supplies the
 * image, the button and its tints; the two public functions then lay picture, texts and price over
 * it, later widgets in front of earlier ones. Sprites that the theme lacks are replaced on the
 * body and left out elsewhere. Cost and affordability are fixed when a card is built, so a change
 * in either needs a new card.
 */
#include "UI/Fallback/ShopProductCard.h"

#include "Art/ArtAssets.h"
#include "Art/VelmoorSentrelIconResolver.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Engine/Base/Strings.h"
#include "UI/Fallback/CategoryWord.h"
#include "UI/Kit/EquipmentSlotFrame.h"
#include "UI/Kit/GameHudHeroPortraitAlignment.h"

namespace Keepstone
{
namespace
{

using namespace HudPalette;

constexpr float TabOutline = 0.04f;

ButtonWidget& AddCardBody(const HudWidgetKit& kit, WidgetRect& grid, std::string name, const Asset<Sprite>& cardSprite,
                          ClickAction action)
{
    ImageWidget& body = CreateImage(grid, std::move(name), cardSprite);
    // Without a card sprite the body borrows the button's sprite, in white so that its own colours
    // show. If that is missing too, a plain Paper-coloured rectangle remains.
    if (!cardSprite)
    {
        body.SetSprite(kit.ButtonSprite());
        body.SetColor(kit.ButtonSprite() ? Color::White() : Paper);
    }
    ButtonWidget& button = MakeButton(body, std::move(action));
    button.tints.highlighted = {1.0f, 0.97f, 0.83f, 1.0f};
    button.tints.pressed = {0.8f, 0.9f, 0.74f, 1.0f};
    button.tints.disabled = {0.9f, 0.9f, 0.86f, 1.0f};
    button.fadeSeconds = 0.08f;
    return button;
}

/// None without the theme's slot.
ImageWidget* AddPictureFrame(const HudWidgetKit& kit, WidgetRect& card, std::string name, const Placement& placement)
{
    const Asset<Sprite>& slot = kit.Sprites().SlotEquipment;
    // The frame is a sibling of the picture, not its parent, so the caller has to create it first
    // for it to lie behind.
    return slot ? &CreateImage(card, std::move(name), slot, placement) : nullptr;
}

/// No price reads as free, without a coin.
void AddPrice(const HudWidgetKit& kit, WidgetRect& card, std::optional<int> price, float width, const Color& color)
{
    WidgetRect& row = CreateEmptyRect(card, "Price", Pinned(Anchor::Bottom, {0, 17}, {width, 34}));
    // The coin is looked up only for a given price, so a free card and a theme without the icon
    // both end in the same null test.
    if (const Asset<Sprite> coin = price ? kit.CoreIcon(VelmoorSentrelCoreIcon::Coin) : nullptr)
        CreateImage(row, "Coin", coin, Pinned(Anchor::Left, {24, 0}, {24, 24}));
    // With a price the text begins at 48, where the coin ends (24 offset + 24 width). Without one
    // it may use the row from 8 onwards.
    KeepOnOneLine(kit.CreateText(row, "Price", price ? std::to_string(*price) : "免费", {22, color},
                                 Stretched(price ? 48.0f : 8.0f, 12, 3, 3)));
}

} // namespace

ButtonWidget& AddHeroCard(const HudWidgetKit& kit, WidgetRect& grid, HeroType type, int cost, ClickAction action)
{
    ButtonWidget& button =
        AddCardBody(kit, grid, fmt::format("HeroCard_{}", ToString(type)), kit.Sprites().CardHero, std::move(action));
    WidgetRect& card = button.GetRect();
    // Without a portrait the frame is left out as well, so no empty frame appears.
    if (const Asset<Sprite> portrait = ArtAssets::GetHeroSprite(type))
    {
        AddPictureFrame(kit, card, "PortraitFrame", Pinned(Anchor::Top, {0, -63}, {126, 126}));
        // The portrait of 106 sits in the frame of 126 with 10 units free on each side, 13 above
        // and 7 below, before the scaling by hero type.
        ApplyHeroPortraitScale(CreateImage(card, "Portrait", portrait, Pinned(Anchor::Top, {0, -76}, {106, 106})),
                               type);
    }

    OutlineText(KeepOnOneLine(kit.CreateText(card, "Title", PrototypeDatabase::GetHeroDisplayName(type), {21, Paper},
                                             Pinned(Anchor::Bottom, {0, 59}, {150, 30}))));
    OutlineText(kit.CreateText(card, "State", cost == 0 ? "初始英雄" : "英雄招募", {16, Paper},
                               Pinned(Anchor::Top, {24, -30}, {94, 22})),
                TabOutline);
    // A cost of 0 is passed on as no price, which makes AddPrice write the word for free instead
    // of the digit.
    AddPrice(kit, card, cost == 0 ? std::nullopt : std::optional(cost), 128, Outline);
    kit.AddLevelBadge(card, CenteredAt(Anchor::TopLeft, {29, -29}, {48, 58}), Stretched(5, 5, 8, 4));
    return button;
}

// The item must not be null, since its fields are read without a test. ShopOverlay::AddEquipment
// skips null entries before it calls this.
ButtonWidget& AddItemCard(const HudWidgetKit& kit, WidgetRect& grid, const EquipmentDefinitionPtr& item,
                          bool affordable, ClickAction action)
{
    ButtonWidget& button = AddCardBody(kit, grid, "ShopProductCard", kit.Sprites().CardProduct, std::move(action));
    button.interactable = affordable;
    WidgetRect& card = button.GetRect();
    if (const Asset<Sprite> icon = VelmoorSentrelIconResolver::ResolveEquipmentIcon(item))
    {
        // Can be null when the theme has no slot sprite, and is passed on as such. The icon of 72
        // has 16 units of the frame's 104 around it on every side.
        ImageWidget* frame = AddPictureFrame(kit, card, "ProductIconFrame", Pinned(Anchor::Top, {0, -64}, {104, 104}));
        EquipmentSlotFrame::Apply(CreateImage(card, "ProductIcon", icon, Pinned(Anchor::Top, {0, -80}, {72, 72})), item,
                                  frame);
    }

    const Color body = affordable ? Outline : Disabled;
    KeepOnOneLine(kit.CreateText(card, "Title", item->equipmentName, {22, affordable ? InkGreen : Disabled},
                                 Pinned(Anchor::Bottom, {0, 81}, {142, 30})));
    // The lower part is stacked tightly from the bottom edge: price from 17 to 51, this line from
    // 56 to 80, title from 81 to 111. A taller box here would run into the title.
    kit.CreateText(card, "Description", Trim(item->effectDescription), {19, body},
                   Pinned(Anchor::Bottom, {0, 56}, {142, 24}));
    OutlineText(kit.CreateText(card, "Category", CategoryWord(item->category), {16, Paper},
                               Pinned(Anchor::TopLeft, {29, -27}, {72, 20})),
                TabOutline);
    // An item's price is always given, so a price of 0 reads as the digit with a coin, unlike a
    // free hero.
    AddPrice(kit, card, item->price, 132, body);
    // An affordable card takes the null branch, so one test covers it and a theme without the lock
    // icon. Created last, the lock lies over the rest of the card.
    if (const Asset<Sprite> lock = affordable ? nullptr : kit.CoreIcon(VelmoorSentrelCoreIcon::Lock))
        CreateImage(card, "DisabledLock", lock, Pinned(Anchor::TopRight, {-18, -14}, {32, 32}));
    return button;
}

} // namespace Keepstone

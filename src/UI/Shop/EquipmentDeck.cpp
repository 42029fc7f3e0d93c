/*
 * Runs the strip of owned equipment at the bottom left: a row of cards for one page of the
 * inventory, a pager, and two buttons that open or close the shop and the recruit page. The
 * constructor makes or finds the lasting widgets; Refresh then brings them into line with the
 * run's inventory and the shop's state. Cards are discarded and rebuilt when the inventory's
 * signature changes, so code that alters the row for another reason, such as turning the page, has
 * to invalidate the hash first.
 */
#include "UI/Shop/EquipmentDeck.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Engine/Widgets/WidgetLayout.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/HudRoundedRectGraphic.h"
#include "UI/Shop/InventoryTooltip.h"
#include "UI/Shop/ItemDrag.h"
#include "UI/Shop/Possessions.h"
#include "UI/Shop/VelmoorSentrelInventoryDrag.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"
#include "UI/Shop/VelmoorSentrelShopPageAssets.h"

namespace Keepstone
{
namespace
{

/// The deck is lower while it has no cards, whose names need the extra room.
struct DeckShape
{
    // Of the whole deck. When filled it is the 42 above the row, the row's 96 and the content's
    // margins of 12 and 18, which makes 168.
    float height;
    float rowHeight;
    // Top of the upper button; the lower one starts 56 further down.
    float buttonTop;
};

constexpr DeckShape EmptyShape{148.0f, 64.0f, 4.0f};
constexpr DeckShape FilledShape{168.0f, 96.0f, 14.0f};
constexpr float DeckWidth = 820.0f;
constexpr Vec2 DeckPosition{24.0f, 14.0f};

constexpr float CardPitch = 112.0f;
constexpr Vec2 CardSize{99.0f, 96.0f};
constexpr float FrameSize = 64.0f;
constexpr float IconSize = 52.0f;

constexpr Color EmptySlotRim = Color::FromBytes(184, 153, 91, 150);
constexpr Color EmptySlotFill = Color::FromBytes(244, 225, 184);
constexpr Color DividerColor = Color::FromBytes(158, 129, 73, 150);

// Works by object name, so these parts have to keep their names in the authored layout.
void HideAuthoredNotes(const SceneObject& content)
{
    for (WidgetRect* rect : content.GetAllInChildren<WidgetRect>(Search::IncludeInactive))
    {
        if (rect->Object().Name().starts_with("Bench_"))
            SetShown(*rect, false);
    }
    for (const std::string_view note : {"BenchNote", "SelectedHint", "SettingsPending"})
        FindObject(content, note).SetActive(false);
}

/// The whole button stays a target for the finger, but only a small plate in its middle is seen.
void CompactPaginationSkin(ButtonWidget& button)
{
    WidgetRect& rect = button.GetRect();
    // The plate's colour and sprite are copied to the skin before BlockPanel is applied to the
    // same rect, which still has to catch the finger outside the skin.
    const auto& plate = RequirePart<ImageWidget>(rect.Object());
    ImageWidget& skin =
        CreateSolidRect(rect, "PaginationSkin", plate.GetColor(), Pinned(Anchor::Center, {}, {26.0f, 24.0f}));
    skin.SetSliced(plate.GetSprite(), plate.PixelsPerUnitMultiplier());
    BlockPanel(rect);
    // Puts the skin behind the arrow, which it would otherwise cover.
    skin.Object().SetAsFirstSibling();
    // The button's state changes then play on the plate that is seen.
    button.targetGraphic = skin;
}

} // namespace

EquipmentDeck::EquipmentDeck(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, WidgetRect& deck)
    : shop(owner), kit(widgetKit), root(deck)
{
    deck.Pin(Anchor::BottomLeft, DeckPosition, {DeckWidth, EmptyShape.height});
    BlockPanel(deck);

    WidgetRect& content = WidgetRect::Of(RequireChild(deck.Object(), "Content"));
    content.Stretch(32.0f, 32.0f, 12.0f, 18.0f);
    HideAuthoredNotes(content.Object());
    title = FindLabel(content.Object(), "Title");
    title->GetRect().PlaceFromTopLeft({0.0f, 0.0f, 150.0f, 32.0f});
    title->style.fontSize = 20.0f;
    title->SetText("装备 · 0");

    BuildInventoryRow(content);
    BuildPageButtons(content);
    // Has to come last, since it places the row, the divider and the buttons set up above. The
    // deck keeps its empty shape until Refresh has looked at the inventory.
    RefreshDeckLayout(true);
}

void EquipmentDeck::BuildInventoryRow(WidgetRect& content)
{
    inventoryRoot = content.CreateChild("InventoryCards");
    for (int index = 0; index < PageSize; ++index)
    {
        // Centres the frame in the width of a card: slot 1 starts at 112 + (99 - 64) / 2 = 129.5.
        const float x = static_cast<float>(index) * CardPitch + (CardSize.x - FrameSize) * 0.5f;
        WidgetRect& slot = CreateRoundedRect(*inventoryRoot, fmt::format("EmptyInventorySlot_{}", index), EmptySlotRim,
                                             4.0f, OnPage({x, 0.0f, FrameSize, FrameSize}))
                               .GetRect();
        CreateRoundedRect(slot, "Fill", EmptySlotFill, 3.0f, Stretched(1.0f));
        emptyInventorySlots.emplace_back(slot);
    }

    // The buttons span 340 to 384 and 448 to 492, which leaves room for the page count from 388 to
    // 440.
    previous = BuildPagerButton(content, "InventoryPrevious", "‹", 340.0f, -1);
    next = BuildPagerButton(content, "InventoryNext", "›", 448.0f, 1);
    inventoryCount = kit.NewText(content, "InventoryPage", {388.0f, 2.0f, 52.0f, 28.0f}, 16.0f);
    inventoryCount->style.alignment = TextAlignment::MiddleCenter;
    kit.NewText(content, "InventoryHint", {188.0f, 4.0f, 144.0f, 24.0f}, 16.0f, "拖给英雄");
}

ButtonWidget& EquipmentDeck::BuildPagerButton(WidgetRect& content, std::string name, std::string_view arrow, float x,
                                              int step)
{
    ButtonWidget& button = kit.SmallButton(content, std::move(name), arrow, {x, -8.0f, 44.0f, 44.0f});
    CompactPaginationSkin(button);
    // A page turn leaves the inventory as it was, so without Invalidate the old cards would stay.
    // The page may step out of range here; RefreshPager clamps it.
    Wire(button, [this, step] {
        shop.Tooltip().Hide();
        shop.CloseItemDetails();
        inventoryHash.Invalidate();
        inventoryPage += step;
        shop.RefreshNow();
    });
    return button;
}

void EquipmentDeck::BuildPageButtons(WidgetRect& content)
{
    divider = CreateSolidRect(content, "DeckActionDivider", DividerColor).GetRect();
    openShop = FindPart<ButtonWidget>(root->Object(), "OpenShop");
    openRecruit = FindPart<ButtonWidget>(root->Object(), "OpenRecruit");
    // The open page is looked up at the time of the click, so the same button both opens and
    // closes.
    Wire(*openShop, [this] { IsShopOpen() ? shop.ClosePages() : shop.OpenEquipmentShop(); });
    Wire(*openRecruit, [this] { shop.IsOpenAt(ShopPage::Recruit) ? shop.ClosePages() : shop.OpenRecruit(); });
}

bool EquipmentDeck::IsShopOpen() const
{
    // The recipes count as part of the shop, so the shop button closes either page.
    return shop.IsOpenAt(ShopPage::Equipment) || shop.IsOpenAt(ShopPage::Recipes);
}

void EquipmentDeck::TurnToPageOf(const EquippedItemPtr& item)
{
    const ItemList& inventory = shop.Run().ItemInventory();
    const auto found = std::ranges::find(inventory, item);
    const int page = static_cast<int>(found - inventory.begin()) / PageSize;
    // A null item, or one that is not in the inventory, leaves the page alone, and the number
    // worked out above goes unused. exchange stores the new page and returns the old one, so the
    // hash is dropped when the page really changes, and the cards follow at the next Refresh.
    if (item && found != inventory.end() && std::exchange(inventoryPage, page) != page)
        inventoryHash.Invalidate();
}

void EquipmentDeck::Refresh()
{
    LabelOf(*openShop).SetText(IsShopOpen() ? "关闭商店" : "装备商店");
    LabelOf(*openRecruit).SetText(shop.IsOpenAt(ShopPage::Recruit) ? "关闭招募" : "招募");

    const ItemList& inventory = shop.Run().ItemInventory();
    RefreshDeckLayout(inventory.empty());
    // Clamps the page before RebuildCards uses it as an offset.
    RefreshPager(static_cast<int>(inventory.size()));
    // Cards are left alone during a drag, since a rebuild would discard the one being dragged.
    // Changed is not called then, so the difference is still found by the first Refresh after the
    // drag.
    if (!shop.Drag().IsActive() && inventoryHash.Changed(SignatureOf(inventory)))
        RebuildCards(inventory);

    // Kept apart from the rebuild, because a new selection does not change the inventory.
    for (const Card& card : inventoryCards)
    {
        if (card.selectionMarker)
            card.selectionMarker->SetActive(card.item == shop.SelectedItem());
    }
}

void EquipmentDeck::RefreshDeckLayout(bool empty)
{
    const DeckShape& shape = empty ? EmptyShape : FilledShape;
    root->sizeDelta.y = shape.height;
    // The hints are optional. Where present they have to repeat the size, so that a layout which
    // reads them agrees with the deck's shape.
    if (auto* hints = root->Object().Get<LayoutHints>())
    {
        hints->minWidth = hints->preferredWidth = DeckWidth;
        hints->minHeight = hints->preferredHeight = shape.height;
    }
    inventoryRoot->PlaceFromTopLeft({0.0f, 42.0f, 500.0f, shape.rowHeight});
    divider->PlaceFromTopLeft({534.0f, 0.0f, 1.0f, shape.height - 36.0f});
    openShop->GetRect().PlaceFromTopLeft({558.0f, shape.buttonTop, 198.0f, 44.0f});
    openRecruit->GetRect().PlaceFromTopLeft({558.0f, shape.buttonTop + 56.0f, 198.0f, 44.0f});
}

void EquipmentDeck::RefreshPager(int itemCount)
{
    // Rounds up: PageSize + 1 items make 2 pages. An empty inventory still has one, shown as 1 /
    // 1.
    const int pages = std::max((itemCount + PageSize - 1) / PageSize, 1);
    // When the last page loses its last item, this falls back to the page before it.
    inventoryPage = Clamp(inventoryPage, 0, pages - 1);
    inventoryCount->Print("{} / {}", inventoryPage + 1, pages);
    title->Print("装备 · {}", itemCount);
    previous->interactable = inventoryPage > 0;
    next->interactable = inventoryPage + 1 < pages;
}

void EquipmentDeck::RebuildCards(const ItemList& inventory)
{
    // The tooltip may describe a card that is about to be discarded.
    shop.Tooltip().Hide();
    for (const Card& card : inventoryCards)
        Discard(*card.object);
    inventoryCards.clear();

    const auto first = static_cast<size_t>(inventoryPage) * PageSize;
    for (size_t index = first; index < std::min(first + PageSize, inventory.size()); ++index)
    {
        // A skipped entry still uses up its place on the page, and the cards after it close up to
        // the left, so a page can show fewer than PageSize cards even when others follow.
        if (inventory[index] && inventory[index]->definition)
            AddCard(inventory[index]);
    }
    // Cards fill the row from the left: with two of them, slots 0 and 1 are hidden and the rest
    // are shown.
    for (size_t index = 0; index < emptyInventorySlots.size(); ++index)
        SetShown(*emptyInventorySlots[index], index >= inventoryCards.size());
}

void EquipmentDeck::AddCard(const EquippedItemPtr& item)
{
    WidgetRect& rect = Spawn(kit.assets->InventoryCard->Root(), *inventoryRoot,
                             fmt::format("InventoryItem_{}", item->instanceId.View()));
    // The count is read before this card is added to the list below, so the first card stands at x
    // = 0 and the second at 112.
    rect.PlaceFromTopLeft({static_cast<float>(inventoryCards.size()) * CardPitch, 0.0f, CardSize.x, CardSize.y});
    SceneObject& card = rect.Object();
    // The marker may be missing from the card; Refresh checks for that.
    inventoryCards.push_back({item, card, card.FindChild("State_Selected")});

    auto& frame = FindPart<ImageWidget>(card, "EquipmentFrame");
    frame.GetRect().sizeDelta = Vec2(FrameSize);
    auto& icon = FindPart<ImageWidget>(card, "SampleIcon_Replaceable");
    icon.GetRect().sizeDelta = Vec2(IconSize);
    ShowItemIcon(icon, item->definition, &frame);

    TextLabel& name = FindLabel(card, "EquipmentName");
    name.GetRect().PlaceFromTopLeft({0.0f, 66.0f, 87.0f, 18.0f});
    name.SetText(item->definition->equipmentName);
    TextLabel& attributes = FindLabel(card, "AttributeDescription");
    attributes.SetText("");
    SetShown(attributes, false);

    auto& button = card.GetOrAdd<ButtonWidget>();
    button.targetGraphic = BlockPanel(rect);
    button.transition = ControlTransition::None;
    // The handler holds the item and not its index, which could shift when the inventory changes.
    Wire(button, [this, item] { ClickCard(item); });
    card.Add<VelmoorSentrelInventoryDrag>(shop, item);
}

// Selects the item, and for an artifact opens the details at once. OpenItemDetails takes no item,
// so the selection has to come before it, and details left open for another card are closed before
// the selection changes. The refresh comes last so that the selection markers and the button texts
// show the result.
void EquipmentDeck::ClickCard(const EquippedItemPtr& item)
{
    if (shop.IsOpenAt(ShopPage::Recruit))
        shop.ClosePages();
    shop.CloseItemDetails();
    shop.SelectItem(item);
    if (ArtifactEquipmentRules::IsArtifact(item))
    {
        shop.Tooltip().Hide();
        shop.OpenItemDetails();
    }
    shop.RefreshNow();
}

} // namespace Keepstone

/*
 * Owns the shop's panels and decides which of them are shown for the run's present state. Create
 * builds the panels, and Bind must then supply the run before the pages can be filled. Opening,
 * closing and selecting change the mode, the run's shop flag or the selection, and then go through
 * RefreshNow, which brings the widgets into line. OnFrame repeats that refresh at short intervals,
 * so changes made elsewhere in the run also show up. Panels call back into the shop for the run,
 * the tooltip, the drag and the ads.
 */
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

#include "Engine/Base/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/BackKey.h"
#include "UI/Kit/VelmoorSentrelRewardedAds.h"
#include "UI/Shop/EquipmentDeck.h"
#include "UI/Shop/InventoryTooltip.h"
#include "UI/Shop/ItemDetailsPanel.h"
#include "UI/Shop/ItemDrag.h"
#include "UI/Shop/Possessions.h"
#include "UI/Shop/QuickBuyPanel.h"
#include "UI/Shop/RecipePage.h"
#include "UI/Shop/RecruitCardPage.h"
#include "UI/Shop/RecruitInspectorPage.h"
#include "UI/Shop/StockPage.h"
#include "UI/Shop/VelmoorSentrelShopPageAssets.h"

namespace Keepstone
{
namespace
{

constexpr float RefreshInterval = 0.1f;

constexpr Vec2 SidePagePosition{-24.0f, -188.0f};
constexpr float PageHeight = 640.0f;

constexpr Vec2 MobileSidePagePosition{-24.0f, -158.0f};
// Taken off the available height before the page is scaled to the rest. A height of 814 leaves 640
// and gives scale 1; below 494 the scale stays at 0.5, and above about 891 at 1.12.
constexpr float MobilePageMargins = 174.0f;
constexpr float SmallestMobileScale = 0.5f;
constexpr float LargestMobileScale = 1.12f;

/// The shop and the recipe page share the top right corner.
WidgetRect& SpawnSidePage(const Template& page, WidgetRect& parent, std::string_view name)
{
    WidgetRect& root = Spawn(page.Root(), parent, name);
    root.Pin(Anchor::TopRight, SidePagePosition, root.sizeDelta);
    BlockPanel(root);
    // Pages start hidden, and RefreshNow shows one when its mode is open.
    SetShown(root, false);
    return root;
}

std::unique_ptr<RecruitPage> MakeRecruitPage(VelmoorSentrelRuntimeShop& shop, const ShopWidgetKit& kit,
                                             WidgetRect& parent, RecruitOffer& offer)
{
    WidgetRect& root = Spawn(kit.assets->RecruitHeroes->Root(), parent, "RuntimeRecruit");
    root.Pin(Anchor::Top, {0.0f, SidePagePosition.y}, root.sizeDelta);
    SetShown(root, false);
    // The template decides the form: if its root carries a card view the offer is used, otherwise
    // the authored inspectors are.
    if (auto* view = root.Object().Get<RecruitOfferView>())
        return std::make_unique<RecruitCardPage>(shop, kit, *view, offer);
    return std::make_unique<RecruitInspectorPage>(shop, kit, root);
}

} // namespace

/// Built in this order, which is also the order in which they are drawn.
struct VelmoorSentrelRuntimeShop::Panels
{
    // Members are built in the order of their declaration, not of this list, so both must stay the
    // same. The pages keep references to the kit member, which therefore comes first, and the
    // offer has to exist before the recruit page. Details and tooltip hang on the deck, and quick
    // buy needs the recipe page.
    Panels(VelmoorSentrelRuntimeShop& shop, ShopWidgetKit widgetKit, WidgetRect& root, WidgetRect& canvas)
        : kit(std::move(widgetKit)),
          deck(shop, kit, Spawn(kit.assets->EquipmentDeck->Root(), root, "RuntimeEquipmentDeck")),
          stock(shop, SpawnSidePage(*kit.assets->EquipmentShop, root, "RuntimeEquipmentShop")),
          recipes(shop, kit, SpawnSidePage(*kit.assets->RecipeCrafting, root, "RuntimeRecipes")),
          recruit(MakeRecruitPage(shop, kit, root, offer)),
          details(shop, kit, deck.Root()),
          tooltip(shop, kit, deck.Root()),
          quickBuy(shop, kit, canvas, recipes.Root()),
          drag(shop, canvas)
    {
    }

    ShopWidgetKit kit;
    RecruitOffer offer{Random::Unseeded()};
    EquipmentDeck deck;
    StockPage stock;
    RecipePage recipes;
    std::unique_ptr<RecruitPage> recruit;
    ItemDetailsPanel details;
    InventoryTooltip tooltip;
    QuickBuyPanel quickBuy;
    ItemDrag drag;
};

// Both are defined here because Panels is a complete type only in this file, and destroying the
// owned panels needs that.
VelmoorSentrelRuntimeShop::VelmoorSentrelRuntimeShop() = default;
VelmoorSentrelRuntimeShop::~VelmoorSentrelRuntimeShop() = default;

VelmoorSentrelRuntimeShop* VelmoorSentrelRuntimeShop::Create(WidgetRect& parent,
                                                             const Asset<VelmoorSentrelUiTheme>& theme,
                                                             const Asset<Font>& font)
{
    const auto assets = LoadAsset<VelmoorSentrelShopPageAssets>(VelmoorSentrelShopPageAssets::ResourcePath);
    // Without a complete set of page assets no shop is built, so the caller has to expect null.
    if (!assets || !assets->IsComplete())
        return nullptr;

    WidgetRect& root = CreateEmptyRect(parent, "RuntimeShopController", Stretched());
    auto& shop = root.Object().Add<VelmoorSentrelRuntimeShop>();
    shop.canvas = parent;
    // The component has to exist first, as the panels keep references to it while they are being
    // built.
    shop.panels = std::make_unique<Panels>(shop, ShopWidgetKit{assets, theme, font}, root, parent);
    shop.WirePageButtons();
    return &shop;
}

void VelmoorSentrelRuntimeShop::WirePageButtons()
{
    // Both side pages carry the same close button and tabs, so each can lead to the other. The
    // recruit page is not among them and wires its own parts.
    for (const WidgetRect* page : {&panels->stock.Root(), &panels->recipes.Root()})
    {
        const SceneObject& root = page->Object();
        Wire(FindPart<ButtonWidget>(root, "ClosePage"), [this] { ClosePages(); });
        Wire(FindPart<ButtonWidget>(root, "Tab_Base"), [this] { OpenEquipmentShop(); });
        Wire(FindPart<ButtonWidget>(root, "Tab_Ordinary"), [this] { ShowRecipes(RecipeCategory::Ordinary); });
        Wire(FindPart<ButtonWidget>(root, "Tab_Artifact"), [this] { ShowRecipes(RecipeCategory::Artifacts); });
    }
}

void VelmoorSentrelRuntimeShop::Bind(GameManager* run)
{
    // Binding the same run again does nothing, and null before the first binding is ignored, so a
    // caller may try until there is a run. A bound shop refuses a different one because its pages
    // are already filled from the first.
    if (bound && run != manager.Get())
        throw std::logic_error("Runtime shop cannot rebind to a different live run.");
    if (bound || run == nullptr)
        return;

    // The run and the ads must be in place before the pages bind, since those read them through
    // the shop. The stock page, for one, asks the run for its items at once.
    manager = run;
    bound = true;
    rewardedAds = VelmoorSentrelRewardedAds::GetOrCreate(*canvas, run, panels->kit.theme, panels->kit.font);
    panels->stock.Bind();
    panels->recipes.Bind();
    panels->recruit->Bind();
    RefreshNow();
}

bool VelmoorSentrelRuntimeShop::IsPageOpen() const
{
    return manager && !manager->GameOver() && manager->IsShopOpen();
}

bool VelmoorSentrelRuntimeShop::IsItemDetailsOpen() const
{
    return panels->details.IsOpen();
}

bool VelmoorSentrelRuntimeShop::IsInventoryHoverOpen() const
{
    return panels->tooltip.IsOpen();
}

float VelmoorSentrelRuntimeShop::EquipmentDeckTop() const
{
    return panels->deck.Top();
}

Asset<Template> VelmoorSentrelRuntimeShop::DeploymentTag() const
{
    return panels->kit.assets->DeploymentTag;
}

void VelmoorSentrelRuntimeShop::ApplyMobileLayout(float availableHeight)
{
    // Cheap enough to be called again and again: the pages are touched only when the height has
    // changed.
    if (Approximately(availableHeight, mobileLayoutHeight))
        return;
    mobileLayoutHeight = availableHeight;

    const float scale = (availableHeight - MobilePageMargins) / PageHeight;
    for (WidgetRect* page : {&panels->stock.Root(), &panels->recipes.Root()})
    {
        page->SetScale(Clamp(scale, SmallestMobileScale, LargestMobileScale));
        page->anchoredPosition = MobileSidePagePosition;
    }
    panels->quickBuy.ApplyMobileLayout(availableHeight);
}

bool VelmoorSentrelRuntimeShop::CanAct() const
{
    // The common gate for player actions. A pending ad or an open battle menu holds them back
    // although the run goes on.
    return manager && !manager->GameOver() && !manager->RewardedAdPending() && !manager->IsBattleMenuOpen();
}

void VelmoorSentrelRuntimeShop::OpenEquipmentShop()
{
    if (CanAct())
        OpenPage(ShopPage::Equipment);
}

void VelmoorSentrelRuntimeShop::ShowRecipes(RecipeCategory category)
{
    if (!CanAct())
        return;
    // The category is chosen before the page opens, so the refresh in OpenPage already runs with
    // it.
    panels->recipes.ShowCategory(category);
    OpenPage(ShopPage::Recipes);
}

void VelmoorSentrelRuntimeShop::OpenRecruit()
{
    if (!CanAct())
        return;
    // Whether the page was already open must be read before OpenPage changes it. Preparing first
    // also means that the refresh meets a rolled offer.
    panels->recruit->PrepareToOpen(IsOpenAt(ShopPage::Recruit));
    OpenPage(ShopPage::Recruit);
}

// Requires a live run; the callers check that with CanAct. Tooltip and details belong to the page
// being left, so they are closed on each change.
void VelmoorSentrelRuntimeShop::OpenPage(ShopPage page)
{
    panels->tooltip.Hide();
    CloseItemDetails();
    mode = page;
    // The run offers a toggle, so calling it when changing from one open page to another would
    // close the shop.
    if (!manager->IsShopOpen())
        manager->ToggleShop();
    RefreshNow();
}

void VelmoorSentrelRuntimeShop::ClosePages()
{
    if (!manager)
        return;
    panels->tooltip.Hide();
    HideQuickBuy();
    // The details are closed along with the page, but the selected item is kept.
    CloseItemDetails();
    manager->CloseShop();
    manager->CloseEquipment();
    RefreshNow();
}

// Closes everything in one go, where TryHandleBack takes away one layer at a time. A pending ad
// blocks both.
void VelmoorSentrelRuntimeShop::HandleEscape()
{
    if (manager && manager->RewardedAdPending())
        return;
    Interrupt();
    ClosePages();
}

bool VelmoorSentrelRuntimeShop::TryHandleBack()
{
    if (!manager || manager->RewardedAdPending())
        return false;

    // The order runs from the topmost thing to the page itself. With quick buy open over the
    // recipes, the first press closes quick buy and the second the page. The recruit page is asked
    // before the page closes, so an expanded card goes back to the overview first. False tells the
    // caller that nothing here used the press.
    if (panels->drag.IsActive())
        panels->drag.Cancel();
    else if (panels->quickBuy.IsOpen())
        HideQuickBuy();
    else if (IsItemDetailsOpen())
        CloseItemDetails();
    else if (IsInventoryHoverOpen())
        panels->tooltip.Hide();
    else if (IsOpenAt(ShopPage::Recruit) && panels->recruit->TryHandleBack())
        return true;
    else if (IsPageOpen() || manager->IsEquipmentOpen())
        ClosePages();
    else
        return false;
    return true;
}

void VelmoorSentrelRuntimeShop::ShowQuickBuy(const SynthesisRecipePtr& recipe)
{
    // A recipe without a result has nothing to buy towards, so it is ignored like a missing one.
    if (manager && recipe && recipe->result)
        panels->quickBuy.Show(recipe);
}

void VelmoorSentrelRuntimeShop::HideQuickBuy()
{
    panels->quickBuy.Hide();
}

void VelmoorSentrelRuntimeShop::SelectItem(EquippedItemPtr item)
{
    // Null clears the selection. The widgets are not refreshed here, which is left to the caller.
    selectedItem = std::move(item);
    panels->deck.TurnToPageOf(selectedItem);
    panels->details.ScrollToTop();
}

void VelmoorSentrelRuntimeShop::SelectNewestItem()
{
    // New items are expected at the end of the inventory, which must not be empty. The stock page
    // calls this only after the inventory has grown.
    SelectItem(manager->ItemInventory().back());
    CloseItemDetails();
}

void VelmoorSentrelRuntimeShop::SelectEquippedSlot(int index)
{
    if (!CanAct())
        return;
    panels->tooltip.Hide();
    const HeroUnit* hero = manager->SelectedHero();
    // A slot past the hero's items counts as empty: with two items, index 2 selects nothing. The
    // same goes for a negative index or no selected hero.
    const bool filled = hero != nullptr && index >= 0 && index < std::ssize(hero->equipment);
    SelectItem(filled ? hero->equipment[static_cast<size_t>(index)] : nullptr);
    if (filled)
        OpenItemDetails();
    RefreshNow();
}

void VelmoorSentrelRuntimeShop::OpenItemDetails()
{
    panels->details.SetOpen(true);
}

void VelmoorSentrelRuntimeShop::CloseItemDetails()
{
    panels->details.SetOpen(false);
}

void VelmoorSentrelRuntimeShop::RefreshNow()
{
    if (!manager)
        return;
    const GameManager& run = *manager;
    // The deck stays visible for the whole run, while at most one page is shown, as mode holds a
    // single value.
    SetShown(panels->deck.Root(), !run.GameOver());
    SetShown(panels->stock.Root(), IsOpenAt(ShopPage::Equipment));
    SetShown(panels->recipes.Root(), IsOpenAt(ShopPage::Recipes));
    SetShown(panels->recruit->Root(), IsOpenAt(ShopPage::Recruit));
    // After the end of the run the panels are closed instead of refreshed, and any drag is
    // cancelled.
    if (run.GameOver())
    {
        Interrupt();
        HideQuickBuy();
        CloseItemDetails();
        return;
    }

    // The item may have been used up or moved to another hero since the last refresh. It is
    // dropped before the details panel refreshes, which would otherwise show something the player
    // can no longer act on.
    if (!IsInInventory(run, selectedItem) && !IsWornBySelectedHero(run, selectedItem))
    {
        selectedItem = nullptr;
        CloseItemDetails();
    }

    // A hidden page is left as it is: opening it comes through here.
    if (IsOpenAt(ShopPage::Equipment))
        panels->stock.Refresh();
    else if (IsOpenAt(ShopPage::Recipes))
        panels->recipes.Refresh();
    else if (IsOpenAt(ShopPage::Recruit))
        panels->recruit->Refresh();
    panels->deck.Refresh();
    panels->details.Refresh();
    panels->tooltip.Refresh();
    panels->quickBuy.Refresh();
}

GameManager& VelmoorSentrelRuntimeShop::Run() const
{
    // Requires a bound run that still exists; the pages reach this only after Bind.
    return *manager;
}

VelmoorSentrelRewardedAds& VelmoorSentrelRuntimeShop::RewardedAds() const
{
    return *rewardedAds;
}

InventoryTooltip& VelmoorSentrelRuntimeShop::Tooltip() const
{
    return panels->tooltip;
}

ItemDrag& VelmoorSentrelRuntimeShop::Drag() const
{
    return panels->drag;
}

const RecruitOffer& VelmoorSentrelRuntimeShop::Offer() const
{
    return panels->offer;
}

void VelmoorSentrelRuntimeShop::OnFrame()
{
    // During an ad or under the battle menu nothing here runs, not even the refresh timer, which
    // goes on from where it stopped.
    if (!manager || manager->RewardedAdPending() || manager->IsBattleMenuOpen())
        return;
    if (BackKey::WasPressedFor(Object()))
        HandleEscape();
    HandleOutsidePress();

    // This shop has no equipment view; whoever asks for one gets the equipment page.
    if (manager->IsEquipmentOpen())
    {
        // Taking the request back first keeps it from being met again on the next frame. The page
        // itself appears with the next refresh.
        manager->CloseEquipment();
        mode = ShopPage::Equipment;
        if (!manager->IsShopOpen())
            manager->ToggleShop();
    }
    panels->tooltip.HideIfDue();

    // Unscaled time keeps the shop up to date while the game is slowed or paused.
    refreshTimer -= Clock::Get().UnscaledDeltaTime();
    if (refreshTimer <= 0.0f)
    {
        // The timer is set anew rather than added to, so a long frame causes one refresh and not
        // several to catch up.
        refreshTimer = RefreshInterval;
        RefreshNow();
    }
}

void VelmoorSentrelRuntimeShop::HandleOutsidePress()
{
    const Input& input = Input::Get();
    const std::span<const Touch> touches = input.Touches();
    // Only a single finger that has just come down counts; two at once are ignored. The mouse is
    // read only when there are no touches, so one press is not handled by both branches.
    if (touches.size() == 1 && touches.front().phase == TouchPhase::Began)
        HandleDetailsPointerPress(touches.front().position, touches.front().fingerId);
    else if (touches.empty() && input.WasPressed(MouseButton::Left))
        HandleDetailsPointerPress(input.MousePosition(), MousePointerId);
}

/// A press on the battlefield closes both panels. A finger, which cannot leave the tooltip as a mouse does, also
/// closes that by pressing any other widget.
void VelmoorSentrelRuntimeShop::HandleDetailsPointerPress(Vec2 screenPosition, int pointerId)
{
    // Without an open panel there is nothing to close. During a drag the panels are left alone, so
    // that moving an item does not disturb them.
    if (!CanAct() || !(IsItemDetailsOpen() || IsInventoryHoverOpen()) || panels->drag.IsActive())
        return;

    InventoryTooltip& tooltip = panels->tooltip;
    if (!WidgetEventSystem::IsOverWidget(screenPosition))
    {
        tooltip.Hide();
        CloseItemDetails();
    }
    else if (pointerId != MousePointerId && !tooltip.IsUnder(screenPosition))
    {
        // Only the tooltip goes; the details stay, since the press may be meant for one of their
        // own buttons.
        tooltip.Hide();
    }
}

void VelmoorSentrelRuntimeShop::Interrupt()
{
    // The component exists for a moment before its panels do, so an early call has nothing to
    // interrupt.
    if (!panels)
        return;
    panels->drag.Cancel();
    panels->tooltip.Hide();
}

/// These two hang on the canvas, outside the shop's own object.
void VelmoorSentrelRuntimeShop::OnDestroy()
{
    if (!panels)
        return;
    // Destroying the shop's object would not take them along, and they would stay behind on the
    // canvas.
    panels->drag.DestroyGhost();
    panels->quickBuy.Root().Object().Destroy();
}

} // namespace Keepstone

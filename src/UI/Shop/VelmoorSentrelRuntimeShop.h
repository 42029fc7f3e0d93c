// The shop of a run: the equipment deck along the bottom edge, the shop, recipe and recruit pages, and the panels
// that open from them. This front holds only what they share: the run, the open page and the selected item.
//
// It owns no game state. Every effect is a command of the run controller, which it polls ten times a second of
// unscaled time, so it keeps working while an open page pauses the battle.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"
#include "UI/Kit/RunShop.h"

namespace Keepstone
{

class Font;
class InventoryTooltip;
class ItemDrag;
class RecruitOffer;
class VelmoorSentrelRewardedAds;
class WidgetRect;
struct VelmoorSentrelUiTheme;

enum class ShopPage
{
    Equipment,
    Recipes,
    Recruit,
};

enum class RecipeCategory
{
    Ordinary,
    Artifacts,
};

class VelmoorSentrelRuntimeShop final : public RunShop
{
public:
    /// None, silently, when a page template is missing. Throws ContentError when one lacks a child.
    static VelmoorSentrelRuntimeShop* Create(WidgetRect& parent, const Asset<VelmoorSentrelUiTheme>& theme,
                                             const Asset<Font>& font);

    VelmoorSentrelRuntimeShop();
    ~VelmoorSentrelRuntimeShop() override;

    /// Binding no run, or the same again, does nothing; another run throws std::logic_error.
    void Bind(GameManager* run) override;

    bool IsPageOpen() const override;
    bool IsOpenAt(ShopPage page) const { return IsPageOpen() && mode == page; }
    bool IsItemDetailsOpen() const override;
    bool IsInventoryHoverOpen() const override;
    float EquipmentDeckTop() const override;
    Asset<Template> DeploymentTag() const override;
    void ApplyMobileLayout(float availableHeight) override;

    /// False while the run is over, an ad is pending or the battle menu is open. Commands are ignored then.
    bool CanAct() const;

    void OpenEquipmentShop();
    void ShowRecipes(RecipeCategory category);
    void OpenRecruit();
    void ClosePages();
    void HandleEscape() override;
    bool TryHandleBack() override;

    void ShowQuickBuy(const SynthesisRecipePtr& recipe);
    void HideQuickBuy();

    /// An item of the inventory or of the selected hero; the selection is dropped when it is neither.
    const EquippedItemPtr& SelectedItem() const { return selectedItem; }

    /// Also turns the deck to the item's page.
    void SelectItem(EquippedItemPtr item);

    /// Selects what a purchase or a synthesis has just put into the inventory, and closes the details.
    void SelectNewestItem();
    void SelectEquippedSlot(int index) override;
    void OpenItemDetails();
    void CloseItemDetails();

    /// Brings every panel in line with the run. Commands end with this.
    void RefreshNow();

    // For the pages and panels.

    GameManager& Run() const;
    VelmoorSentrelRewardedAds& RewardedAds() const;
    InventoryTooltip& Tooltip() const;
    ItemDrag& Drag() const;

    /// The heroes on the recruit cards.
    const RecruitOffer& Offer() const;

private:
    struct Panels;

    void OnFrame() override;
    void OnDisable() override { Interrupt(); }
    void OnInterrupted() override { Interrupt(); }
    void OnDestroy() override;

    void WirePageButtons();
    void OpenPage(ShopPage page);
    void HandleOutsidePress();
    void HandleDetailsPointerPress(Vec2 screenPosition, int pointerId);

    /// Ends whatever follows the pointer.
    void Interrupt();

    std::unique_ptr<Panels> panels;
    Handle<WidgetRect> canvas;
    Handle<GameManager> manager;
    Handle<VelmoorSentrelRewardedAds> rewardedAds;
    bool bound = false;
    ShopPage mode = ShopPage::Equipment;
    EquippedItemPtr selectedItem;
    float refreshTimer = 0.0f;
    float mobileLayoutHeight = -1.0f;
};

} // namespace Keepstone

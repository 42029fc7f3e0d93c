// Shows the whole way to one recipe's result - what is reused, bought and synthesized, and at what cost - and carries
// it out in steps or at one press. It decides nothing: the run refuses a plan that no longer holds, and the panel
// then shows the new one.
#pragma once

#include "UI/Kit/Signature.h"
#include "UI/Shop/QuickBuyMaterialList.h"

namespace Keepstone
{

class VelmoorSentrelRuntimeShop;

class QuickBuyPanel
{
public:
    /// Borrows the look of the recipe page's close button and material rows.
    QuickBuyPanel(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, WidgetRect& canvas,
                  const WidgetRect& recipePage);

    WidgetRect& Root() const { return *root; }
    bool IsOpen() const { return recipe != nullptr; }

    void Show(const SynthesisRecipePtr& wanted);
    void Hide();

    /// Rebuilds the display when the plan or the gold has changed. A shown result stays.
    void Refresh();
    void ApplyMobileLayout(float availableHeight);

private:
    void BuildHeader(const WidgetRect& recipePage);
    void BuildSummary();
    void BuildButtons();

    void FitToCanvas();
    void Rebuild();
    void ClearRows();
    void ShowHeader();
    void ShowResult();
    void ShowPlan();
    void ShowNotice();
    void ShowNoPlan();

    void BuyMaterial(const QuickBuyMaterialList::Order& order);
    void BuyAll();
    void BuyAndSynthesize();
    void ShowResultInDeck();

    VelmoorSentrelRuntimeShop& shop;
    const ShopWidgetKit& kit;
    Handle<WidgetRect> root;
    Handle<WidgetRect> content;
    Handle<WidgetRect> body;
    QuickBuyMaterialList materials;
    Handle<WidgetRect> success;
    Handle<TextLabel> title;
    Handle<ImageWidget> targetIcon;
    Handle<TextLabel> targetName;
    Handle<TextLabel> targetKind;
    Handle<TextLabel> total;
    Handle<TextLabel> fees;
    Handle<TextLabel> notice;
    Handle<ButtonWidget> synthesize;
    Handle<ButtonWidget> buyAll;

    SynthesisRecipePtr recipe; ///< Set exactly while the panel is open.
    SynthesisPlanPtr plan;     ///< The one on display.
    EquippedItemPtr result;    ///< Set once it has been synthesized.
    int shownGold = 0;
    SignatureWatch possessions;
    QuickBuyAllocation allocation;
};

} // namespace Keepstone

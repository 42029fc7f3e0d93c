/*
 * Turns the selected recipe into a displayed plan and passes the player's purchases to the run.
 * Show stores the recipe, and Rebuild fetches the plan, the gold and the possessions' signature
 * together; the buy handlers act on that plan, then rebuild the panel and refresh the shop. After
 * a synthesis, result replaces the plan's display and holds until Show or Hide resets it. Refresh
 * tests the signature first and rebuilds only if there is no plan, or if the plan or the gold
 * differs.
 */
#include "UI/Shop/QuickBuyPanel.h"

#include "Art/VelmoorSentrelUiTheme.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Game/Run/GameManager.h"
#include "UI/Shop/Possessions.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

#include <fmt/format.h>

namespace Keepstone
{
namespace
{

constexpr Vec2 PanelSize{620.0f, 760.0f};

/// Right of the HUD's navigation buttons, which stay on top of everything and would hide the title.
constexpr Vec2 PanelPosition{324.0f, 0.0f};
constexpr float Margin = 32.0f;
constexpr float LineWidth = PanelSize.x - 2.0f * Margin;
constexpr Rect BodyArea{0.0f, 116.0f, LineWidth, 428.0f};
constexpr float MainButtonHeight = 58.0f;
constexpr FontSizeRange ButtonFontSize{17.0f, 22.0f};

/// The panel keeps clear of the status bar and the deck, and is less than half as wide as the canvas.
constexpr Vec2 ReservedRoom{48.0f, 360.0f};
constexpr float SmallestScale = 0.35f;
constexpr float LargestMobileScale = 1.08f;

Asset<Sprite> MaterialRowSprite(const WidgetRect& recipePage)
{
    const SceneObject* row = recipePage.Object().FindInTree("Material_0");
    const ImageWidget* image = row != nullptr ? row->Get<ImageWidget>() : nullptr;
    return image != nullptr ? image->GetSprite() : nullptr;
}

void SetQuickBuyButton(ButtonWidget& button, std::string_view text, bool enabled)
{
    button.interactable = enabled;
    TextLabel& label = LabelOf(button);
    label.SetText(text);
    label.style.autoSize = ButtonFontSize;
}

/// Each name once, in the order of the leaves.
std::string NamesOfWornMaterials(const EquipmentSynthesisPlan& plan, const GameManager& run)
{
    std::vector<std::string_view> names;
    for (const EquipmentSynthesisPlan::Node* leaf : plan.Root().Leaves())
    {
        const std::string_view name = leaf->Definition->equipmentName;
        const bool worn = leaf->Owned && run.IsQuickSynthesisMaterialEquipped(leaf->Owned);
        if (worn && std::ranges::find(names, name) == names.end())
            names.push_back(name);
    }
    return fmt::to_string(fmt::join(names, "、"));
}

} // namespace

// Members are initialized in the order of their declaration in the class, so root, content, body
// and materials must stay declared in that order: each is built inside the one before.
QuickBuyPanel::QuickBuyPanel(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, WidgetRect& canvas,
                             const WidgetRect& recipePage)
    : shop(owner),
      kit(widgetKit),
      root(kit.ParchmentPanel(canvas, "QuickBuyPanel", Pinned(Anchor::Left, PanelPosition, PanelSize))),
      content(CreateEmptyRect(*root, "Content", Stretched(Margin))),
      body(CreateEmptyRect(*content, "QuickBuyBody", OnPage(BodyArea))),
      materials(kit, *body, MaterialRowSprite(recipePage), [this](const auto& order) { BuyMaterial(order); })
{
    SetShown(*root, false);
    BuildHeader(recipePage);
    BuildSummary();
    BuildButtons();
}

void QuickBuyPanel::BuildHeader(const WidgetRect& recipePage)
{
    title = kit.NewText(*content, "Title", {0.0f, 0.0f, 460.0f, 36.0f}, 28.0f);
    targetIcon = CreateItemIcon(*content, "TargetIcon", nullptr, {0.0f, 44.0f}, 60.0f);
    targetName = kit.QuickBuyText(*content, "TargetName", {80.0f, 44.0f, 450.0f, 32.0f}, 26.0f);
    targetKind = kit.QuickBuyText(*content, "TargetKind", {80.0f, 80.0f, 180.0f, 24.0f}, 17.0f);
    total = kit.QuickBuyText(*content, "Total", {326.0f, 80.0f, 230.0f, 24.0f}, 17.0f);
    total->style.alignment = TextAlignment::MiddleRight;
    total->SetColor(ShopPalette::Caption);

    WidgetRect& close = Spawn(FindObject(recipePage.Object(), "ClosePage"), *content, "QuickBuyClose");
    close.Pin(Anchor::TopRight, {}, close.sizeDelta);
    SetShown(close, true);
    Wire(RequirePart<ButtonWidget>(close.Object()), [this] { Hide(); });
}

void QuickBuyPanel::BuildSummary()
{
    kit.QuickBuyText(*body, "Steps", {0.0f, 268.0f, LineWidth, 28.0f}, 18.0f,
                     "1. 补齐材料   →   2. 合成装备   →   3. 放入背包")
        .SetColor(ShopPalette::Caption);
    fees = kit.QuickBuyText(*body, "Costs", {0.0f, 304.0f, LineWidth, 76.0f}, 19.0f);
    notice = kit.QuickBuyText(*body, "Notice", {0.0f, 386.0f, LineWidth, 42.0f}, 16.0f);
    notice->style.wordWrap = true;
}

void QuickBuyPanel::BuildButtons()
{
    synthesize = kit.Action(*content, "BuyAndSynthesize", "一键购买并合成", {0.0f, 554.0f}, LineWidth);
    synthesize->GetRect().SetLength(Vertical, MainButtonHeight);
    if (const WidgetGraphic* skin = synthesize->TargetGraphic())
        skin->GetRect().SetLength(Vertical, MainButtonHeight);
    // One button serves both states. The test runs at each press, so the handler needs no rewiring
    // when result changes.
    Wire(*synthesize, [this] { result ? ShowResultInDeck() : BuyAndSynthesize(); });

    buyAll = kit.SmallButton(*content, "BuyAll", "仅购买材料", {0.0f, 616.0f, LineWidth, 44.0f});
    const Color plainColor = buyAll->TargetGraphic()->GetColor();
    BlockPanel(buyAll->GetRect());
    ImageWidget& skin = CreatePlate(buyAll->GetRect(), "QuickBuySecondarySkin",
                                    kit.theme ? kit.theme->TagPrice : nullptr, plainColor, Stretched());
    skin.SetPixelsPerUnitMultiplier(4.0f);
    skin.Object().SetAsFirstSibling();
    buyAll->targetGraphic = skin;
    Wire(*buyAll, [this] { BuyAll(); });

    TextLabel& hint =
        kit.QuickBuyText(*content, "ResultHint", {0.0f, 666.0f, LineWidth, 24.0f}, 16.0f, "合成后放入背包，不自动装备");
    hint.style.alignment = TextAlignment::MiddleCenter;
    hint.SetColor(ShopPalette::Caption);
}

void QuickBuyPanel::Show(const SynthesisRecipePtr& wanted)
{
    // Reopening the same recipe keeps the remembered groups, since Hide leaves the allocation
    // alone. The fields below must be set before Rebuild, which reads them.
    allocation.UseFor(wanted);
    recipe = wanted;
    result = nullptr;
    SetShown(*root, true);
    root->Object().SetAsLastSibling();
    FitToCanvas();
    Rebuild();
}

void QuickBuyPanel::Hide()
{
    recipe = nullptr;
    result = nullptr;
    plan = nullptr;
    // The rows must go along with the plan: a buy button left behind would lead BuyMaterial to
    // dereference null.
    ClearRows();
    SetShown(*root, false);
}

void QuickBuyPanel::Refresh()
{
    if (!IsOpen())
        return;
    FitToCanvas();
    const GameManager& run = shop.Run();
    if (result || !possessions.Changed(SignatureOfPossessions(run)))
        return;
    // Other changes in possessions leave the rows alone, and with them the list's scroll position.
    // The plan is compared last, as a new one has to be fetched for it.
    if (!plan || shownGold != run.Gold() || !plan->Matches(run.GetQuickSynthesisPlan(recipe)))
        Rebuild();
}

void QuickBuyPanel::ApplyMobileLayout(float availableHeight)
{
    // A height of 792 gives (792 - 32) / 760 = 1. FitToCanvas overwrites this scale, so the call
    // has to follow Show or Refresh to take effect.
    root->SetScale(std::min((availableHeight - Margin) / PanelSize.y, LargestMobileScale));
}

void QuickBuyPanel::FitToCanvas()
{
    // With a parent of 1920 × 1080 the room is 912 × 720, so the height decides: 720 / 760 gives
    // about 0.95. The panel is never enlarged here, and the lower limit applies even where the
    // panel no longer fits.
    const Vec2 room = root->ParentRect()->Size() * Vec2(0.5f, 1.0f) - ReservedRoom;
    root->SetScale(Clamp(std::min(room.x / PanelSize.x, room.y / PanelSize.y), SmallestScale, 1.0f));
}

// Needs an open panel, because ShowHeader reads the recipe. Old rows go first, and the plan, gold
// and signature are taken before anything is displayed from them.
void QuickBuyPanel::Rebuild()
{
    ClearRows();
    plan = shop.Run().GetQuickSynthesisPlan(recipe);
    shownGold = shop.Run().Gold();
    // Called to record the current signature, so that the next Refresh does not take what is shown
    // now for a change; the answer is not needed.
    possessions.Changed(SignatureOfPossessions(shop.Run()));

    ShowHeader();
    SetShown(*body, !result);
    SetShown(*buyAll, !result);
    if (result)
        ShowResult();
    else if (plan)
        ShowPlan();
    else
        ShowNoPlan();
}

void QuickBuyPanel::ClearRows()
{
    materials.Clear();
    if (success)
        Discard(std::exchange(success, nullptr)->Object());
}

void QuickBuyPanel::ShowHeader()
{
    title->SetText(result ? "合成完成" : "补材料并合成");
    targetName->Print("{}{}", recipe->result->equipmentName, result ? " ×1" : "");
    targetKind->SetText(ArtifactEquipmentRules::IsArtifact(recipe->result) ? "三级神器" : "二级装备");
    ShowItemIcon(*targetIcon, recipe->result);
    total->Print("当前金币 {}", shownGold);
}

void QuickBuyPanel::ShowResult()
{
    success = CreateEmptyRect(*content, "QuickBuySuccess", OnPage(BodyArea));
    CreateItemIcon(*success, "ResultIcon", result->definition, {198.0f, 48.0f}, 160.0f);
    kit.QuickBuyText(*success, "ResultName", {0.0f, 236.0f, LineWidth, 40.0f}, 28.0f)
        .Print("已获得 {} ×1", result->definition->equipmentName);
    kit.QuickBuyText(*success, "ResultLocation", {0.0f, 288.0f, LineWidth, 32.0f}, 23.0f, "已放入背包");
    for (TextLabel* label : success->Object().GetAllInChildren<TextLabel>())
        label->style.alignment = TextAlignment::MiddleCenter;
    SetQuickBuyButton(*synthesize, "查看背包", true);
}

void QuickBuyPanel::ShowPlan()
{
    const GameManager& run = shop.Run();
    allocation.Reconcile(*plan);
    materials.Show(*plan, allocation, run);

    // The plan's fees cover both tiers, so the artifact's own fee is taken out for the third line:
    // fees of 500 with an artifact fee of 300 leave 200. For any other recipe the whole amount
    // stays in the second line.
    const int artifactFee =
        ArtifactEquipmentRules::IsArtifact(recipe->result)
            ? EquipmentEconomyPricing::TryGetSynthesisFee(recipe, run.SynthesisRecipes()).value_or(0)
            : 0;
    fees->Print("材料购买<pos=75%>{0} 金币\n二级合成<pos=75%>{1} 金币\n神器合成<pos=75%>{2} 金币", plan->MaterialCost(),
                plan->Fees() - artifactFee, artifactFee);
    ShowNotice();

    // With nothing to buy the material cost is 0, which even an empty purse covers, so the button
    // needs this test too.
    const bool lacksMaterials =
        std::ranges::any_of(plan->Root().Leaves(), &EquipmentSynthesisPlan::Node::NeedsPurchase);
    SetQuickBuyButton(*synthesize, fmt::format("一键购买并合成 · {} 金币", plan->Total()), shownGold >= plan->Total());
    SetQuickBuyButton(*buyAll, fmt::format("仅购买材料 · {} 金币", plan->MaterialCost()),
                      lacksMaterials && shownGold >= plan->MaterialCost());
}

void QuickBuyPanel::ShowNotice()
{
    // A total of 900 with 650 gold leaves 250 to go; at exactly 900 the shortfall is 0 and the
    // purchase is allowed.
    const int64_t shortfall = int64_t{plan->Total()} - shownGold;
    std::string text;
    if (shortfall > 0)
        text = fmt::format("还差 {0} 金币，不扣费、不消耗材料。", shortfall);
    else
        text = plan->MaterialCost() != 0 ? "已有材料已抵扣，按完整总价一次结算。" : "无需购买材料，点击下方完成合成。";

    const std::string worn = NamesOfWornMaterials(*plan, shop.Run());
    if (!worn.empty())
        text += "\n将消耗已装备材料：" + worn;
    notice->SetText(text);
    notice->SetColor(shortfall > 0 || !worn.empty() ? ShopPalette::Warning : ShopPalette::Fine);
}

void QuickBuyPanel::ShowNoPlan()
{
    fees->SetText("配方或材料数据无效，暂不能购买合成");
    notice->SetText("未扣费、未消耗材料。");
    SetQuickBuyButton(*synthesize, "一键购买并合成", false);
    SetQuickBuyButton(*buyAll, "仅购买材料", false);
}

/// The rows are rebuilt with every plan, so a button that can be pressed belongs to the one on display.
void QuickBuyPanel::BuyMaterial(const QuickBuyMaterialList::Order& order)
{
    GameManager& run = shop.Run();
    if (!plan->Matches(run.GetQuickSynthesisPlan(recipe)))
        return;

    // New items are taken to be those past the old end: with 5 before and 2 bought, indices 5 and
    // 6. This holds only as long as a purchase appends to the inventory.
    const size_t countBefore = run.ItemInventory().size();
    if (run.TryBuyMissingMaterial(order.definition, order.count))
    {
        for (const EquippedItemPtr& bought : std::span(run.ItemInventory()).subspan(countBefore))
            allocation.Remember(bought, order.group);
    }
    // The order lives in the handler of a button that Rebuild removes, so it must not be read
    // after this call.
    Rebuild();
    shop.RefreshNow();
}

void QuickBuyPanel::BuyAll()
{
    // Refusal and success take the same path, since Rebuild shows whatever state the run is in. No
    // group is remembered here, so Reconcile places new items in the first group with a free
    // matching leaf.
    shop.Run().TryPurchaseQuickSynthesisMaterials(recipe, plan);
    Rebuild();
    shop.RefreshNow();
}

void QuickBuyPanel::BuyAndSynthesize()
{
    result = shop.Run().TryQuickSynthesize(recipe, plan);
    if (result)
        shop.SelectNewestItem();
    Rebuild();
    shop.RefreshNow();
}

void QuickBuyPanel::ShowResultInDeck()
{
    // Copied before the pages close, because result does not survive a Hide.
    const EquippedItemPtr made = result;
    shop.ClosePages();
    shop.SelectItem(made);
    shop.RefreshNow();
}

} // namespace Keepstone

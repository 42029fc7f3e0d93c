/*
 * Lays out a synthesis plan as two stacked groups in a scroll view, each with the material on the
 * left and its ingredients, an ownership note or a buy button on the right. The counts come from
 * the allocation, not from the plan's own assignment of items. Buttons hand an Order to the
 * callback, and no gold is spent here. Show only adds widgets, so an earlier display has to be
 * removed with Clear first.
 */
#include "UI/Shop/QuickBuyMaterialList.h"

#include "Engine/Widgets/ScrollView.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{
namespace
{

constexpr Rect ListArea{0.0f, 0.0f, 556.0f, 256.0f};
constexpr float ScrollSensitivity = 24.0f;
constexpr float GroupGap = 8.0f;
constexpr float SmallestGroupHeight = 124.0f;
constexpr float GroupPadding = 12.0f;
constexpr float RowPitch = 56.0f;

constexpr Color GroupColor = Color::FromBytes(244, 231, 197, 105);
constexpr GraphicOutline GroupOutline{Color::FromBytes(197, 164, 91, 160), {1.0f, -1.0f}};
constexpr Color SeparatorColor = Color::FromBytes(164, 137, 81, 150);

} // namespace

QuickBuyMaterialList::QuickBuyMaterialList(const ShopWidgetKit& widgetKit, WidgetRect& parent, Asset<Sprite> background,
                                           std::function<void(const Order&)> onBuy)
    : kit(widgetKit),
      view(CreateScrollArea(parent, "RowsViewport", "Rows", ListArea, ScrollSensitivity)),
      groupBackground(std::move(background)),
      buy(std::move(onBuy))
{
}

void QuickBuyMaterialList::Show(const EquipmentSynthesisPlan& plan, const QuickBuyAllocation& allocation,
                                const GameManager& run)
{
    // AddGroup returns a height, from which the next position follows. Two groups of the smallest
    // height put the second at 124 + 8 = 132 and the bottom at 256, which just fills the list area
    // without scrolling.
    const float secondTop = AddGroup({*plan.Root().First, 0, allocation, run}, 0.0f) + GroupGap;
    const float bottom = secondTop + AddGroup({*plan.Root().Second, 1, allocation, run}, secondTop);
    view->content->sizeDelta.y = std::max(bottom, ListArea.height);
    view->ScrollToTop();
}

void QuickBuyMaterialList::Clear()
{
    ClearChildren(*view->content);
}

/// In order of first occurrence. None for a material that is not itself synthesized.
std::vector<QuickBuyMaterialList::Ingredient> QuickBuyMaterialList::IngredientsOf(const Group& group)
{
    std::vector<Ingredient> ingredients;
    if (!group.material.First)
        return ingredients;
    for (const Node* leaf : group.material.Leaves())
    {
        auto ingredient = std::ranges::find(ingredients, leaf->Definition, &Ingredient::definition);
        if (ingredient == ingredients.end())
            ingredient = ingredients.insert(ingredients.end(), {leaf->Definition});
        ++ingredient->needed;
        // Asks the allocation rather than the leaf's own Owned, so an item that moved to the other
        // group counts there and is missing here.
        if (!group.allocation.DisplayedItem(*leaf))
            ++ingredient->missing;
    }
    return ingredients;
}

std::string_view QuickBuyMaterialList::StatusOf(const Group& group)
{
    // Ownership of the whole material is tested first, so a finished one reads as owned even if it
    // has a recipe.
    if (const EquippedItemPtr owned = group.allocation.DisplayedItem(group.material))
        return group.run.IsQuickSynthesisMaterialEquipped(owned) ? "已装备 · 将消耗" : "已拥有 1 / 1";
    return group.material.First ? "待合成" : "缺少 1 件";
}

float QuickBuyMaterialList::AddGroup(const Group& group, float top)
{
    const EquipmentDefinitionPtr& definition = group.material.Definition;
    const std::vector<Ingredient> ingredients = IngredientsOf(group);
    // Two ingredient rows need 2 × 56 + 12 = 124, exactly the smallest height; a third raises it
    // to 180.
    const float height =
        std::max(RowPitch * static_cast<float>(ingredients.size()) + GroupPadding, SmallestGroupHeight);

    ImageWidget& background = CreateSolidRect(*view->content, "QuickBuyGroup_" + definition->equipmentId, GroupColor,
                                              OnPage({0.0f, top, ListArea.width, height}));
    background.SetSliced(groupBackground, 1.0f);
    background.outline = GroupOutline;

    WidgetRect& rect = background.GetRect();
    CreateItemIcon(rect, "MaterialIcon", definition, {12.0f, 30.0f}, 56.0f);
    kit.QuickBuyText(rect, "MaterialName", {80.0f, 30.0f, 140.0f, 28.0f}, 20.0f, definition->equipmentName + " ×1");
    kit.QuickBuyText(rect, "MaterialStatus", {80.0f, 64.0f, 140.0f, 24.0f}, 17.0f, StatusOf(group));

    // Ingredient rows, where there are any, carry their own buttons. Only a material without
    // ingredients gets a note or a button for a single piece here.
    if (!ingredients.empty())
        CreateSolidRect(rect, "MaterialSeparator", SeparatorColor, OnPage({222.0f, 12.0f, 1.0f, height - 24.0f}));
    else if (group.allocation.DisplayedItem(group.material))
        kit.QuickBuyText(rect, "OwnedStatus", {248.0f, 44.0f, 296.0f, 28.0f}, 19.0f, "已拥有，无需购买");
    else
        AddBuyButton(rect, {definition, 1, group.index}, group.run.Gold(), {392.0f, 40.0f}, 152.0f);

    Rect rowArea{232.0f, 8.0f, 312.0f, 50.0f};
    for (const Ingredient& ingredient : ingredients)
    {
        AddIngredientRow(CreateEmptyRect(rect, "MaterialRow_" + ingredient.definition->equipmentId, OnPage(rowArea)),
                         group, ingredient);
        rowArea.y += RowPitch;
    }
    return height;
}

void QuickBuyMaterialList::AddIngredientRow(WidgetRect& row, const Group& group, const Ingredient& ingredient)
{
    const auto& [definition, needed, missing] = ingredient;
    CreateItemIcon(row, "SampleIcon_Replaceable", definition, {0.0f, 6.0f}, 36.0f);
    kit.QuickBuyText(row, "MaterialName", {46.0f, 0.0f, 142.0f, 25.0f}, 18.0f)
        .Print("{} ×{}", definition->equipmentName, needed);
    TextLabel& status = kit.QuickBuyText(row, "MaterialStatus", {46.0f, 26.0f, 142.0f, 22.0f}, 15.0f);
    // With 3 needed and 1 missing, this prints 2 / 3.
    status.Print("已有 {} / {}", needed - missing, needed);
    status.SetColor(missing == 0 ? ShopPalette::Fine : ShopPalette::Warning);

    if (missing > 0)
    {
        AddBuyButton(row, {definition, missing, group.index}, group.run.Gold(), {196.0f, 2.0f}, 116.0f);
        return;
    }
    TextLabel& complete = kit.QuickBuyText(row, "OwnedStatus", {196.0f, 12.0f, 116.0f, 24.0f}, 17.0f, "已齐全");
    complete.style.alignment = TextAlignment::MiddleCenter;
}

void QuickBuyMaterialList::AddBuyButton(WidgetRect& parent, const Order& order, int gold, Vec2 corner, float width)
{
    // Widening the count first makes the product 64-bit. Three pieces at 120 cost 360, and the
    // button is enabled from exactly 360 gold.
    const int64_t cost = int64_t{order.count} * order.definition->price;
    ButtonWidget& button = kit.Action(parent, "BuyMaterial", fmt::format("购买 {}", cost), corner, width);
    button.interactable = gold >= cost;
    // The order is captured by value because callers pass a temporary. The list itself is captured
    // by address, so it must stay in place while its buttons exist.
    Wire(button, [this, order] { buy(order); });
}

} // namespace Keepstone

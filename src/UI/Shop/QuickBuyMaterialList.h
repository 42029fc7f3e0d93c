// The scrolling list of the quick-buy panel: one group for each of the recipe's two materials, which says what is
// owned of it and has a button for whatever is missing.
#pragma once

#include "UI/Shop/QuickBuyAllocation.h"
#include "UI/Shop/ShopWidgetKit.h"

namespace Keepstone
{

class GameManager;

class QuickBuyMaterialList
{
public:
    struct Order
    {
        EquipmentDefinitionPtr definition;
        int count = 0;
        size_t group = 0;
    };

    /// `background` may be none.
    QuickBuyMaterialList(const ShopWidgetKit& widgetKit, WidgetRect& parent, Asset<Sprite> background,
                         std::function<void(const Order&)> onBuy);

    /// The allocation must have been reconciled with the plan.
    void Show(const EquipmentSynthesisPlan& plan, const QuickBuyAllocation& allocation, const GameManager& run);
    void Clear();

private:
    using Node = EquipmentSynthesisPlan::Node;

    /// What a group is built from.
    struct Group
    {
        const Node& material;
        size_t index;
        const QuickBuyAllocation& allocation;
        const GameManager& run;
    };

    /// The leaves of one kind within a group.
    struct Ingredient
    {
        EquipmentDefinitionPtr definition;
        int needed = 0;
        int missing = 0;
    };

    static std::vector<Ingredient> IngredientsOf(const Group& group);
    static std::string_view StatusOf(const Group& group);

    /// Returns the group's height.
    float AddGroup(const Group& group, float top);
    void AddIngredientRow(WidgetRect& row, const Group& group, const Ingredient& ingredient);
    void AddBuyButton(WidgetRect& parent, const Order& order, int gold, Vec2 corner, float width);

    const ShopWidgetKit& kit;
    Handle<ScrollView> view;
    Asset<Sprite> groupBackground;
    std::function<void(const Order&)> buy;
};

} // namespace Keepstone

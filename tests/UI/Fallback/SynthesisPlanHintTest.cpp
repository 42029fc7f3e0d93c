/*
 * Compares the hint text for a target recipe with what the inventory still lacks. Small factories
 * build definitions, recipes and items in memory, so no battle or data files are needed. The
 * table's cases share one recipe list, which is also what the hint builder searches when it breaks
 * a material down into bases.
 */
#include "UI/Fallback/SynthesisPlanHint.h"

#include <gtest/gtest.h>

namespace Keepstone
{
namespace
{

EquipmentDefinitionPtr Kind(const std::string& name, EquipmentCategory category)
{
    auto definition = std::make_shared<EquipmentDefinition>();
    definition->equipmentId = definition->equipmentName = name;
    definition->category = category;
    return definition;
}

SynthesisRecipePtr Recipe(EquipmentDefinitionPtr first, EquipmentDefinitionPtr second, EquipmentDefinitionPtr result)
{
    return std::make_shared<SynthesisRecipe>(
        SynthesisRecipe{"", std::move(first), std::move(second), std::move(result)});
}

// Passing the same id twice makes two separate objects stand for one instance.
EquippedItemPtr Item(EquipmentDefinitionPtr definition, InstanceId id = {})
{
    auto item = std::make_shared<EquippedItem>();
    item->definition = std::move(definition);
    item->instanceId = id;
    return item;
}

TEST(SynthesisPlanHintTest, NamesTheNextStep)
{
    const auto ore = Kind("ore", EquipmentCategory::Base);
    const auto wood = Kind("wood", EquipmentCategory::Base);
    const auto blade = Kind("blade", EquipmentCategory::Synthesized);
    const auto axe = Kind("axe", EquipmentCategory::Synthesized);
    const auto relic = Kind("relic", EquipmentCategory::Synthesized);
    const auto loop = Kind("loop", EquipmentCategory::Synthesized);
    // A relic needs a blade (two ore) and an axe (ore and wood), so three ore and one wood in all.
    // The loop recipe needs itself and can't be broken down.
    const RecipeList recipes{Recipe(ore, ore, blade), Recipe(ore, wood, axe), Recipe(blade, axe, relic),
                             Recipe(loop, ore, loop)};
    const EquippedItemPtr nugget = Item(ore);

    // An item counts once, whether its pointer or its id is repeated, and null entries are
    // skipped. For the relic, one nugget leaves 3 - 1 = 2 ore and one wood missing. With a
    // finished blade, the nugget and the wood cover the axe, so the axe is the next step.
    const struct
    {
        const char* name;
        SynthesisRecipePtr target;
        ItemList inventory;
        const char* hint;
    } cases[]{
        {"no recipe", nullptr, {}, "配方暂不可用"},
        {"one of two alike", recipes[0], {nugget}, "缺基础：ore ×1"},
        {"one item listed twice", recipes[0], {nugget, nugget, nullptr}, "缺基础：ore ×1"},
        {"one id listed twice", recipes[0], {Item(ore, "7"), Item(ore, "7")}, "缺基础：ore ×1"},
        {"branches share no item", recipes[2], {nugget}, "缺基础：ore ×2、wood ×1\n补齐后先合成 blade，再制作目标"},
        {"only bases owned", recipes[2], {Item(blade), nugget, Item(wood)}, "基础材料已齐全 · 下一步：先合成 axe"},
        {"both materials owned", recipes[2], {Item(blade), Item(axe)}, "两件材料已齐全 · 成品进入公共背包"},
        {"a cycle", recipes[3], {}, "材料配方不完整，暂无法展开基础材料"},
        {"a material without a recipe",
         Recipe(Kind("myth", EquipmentCategory::Core), ore, relic),
         {},
         "材料配方不完整，暂无法展开基础材料"},
    };
    for (const auto& [name, target, inventory, hint] : cases)
        EXPECT_EQ(BuildSynthesisPlanHint(target, inventory, recipes), hint) << name;
}

} // namespace
} // namespace Keepstone

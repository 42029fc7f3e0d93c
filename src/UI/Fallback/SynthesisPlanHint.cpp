/*
 * Works out what a synthesis recipe still lacks and puts it into a short message. A PlanWalk
 * counts the inventory when it is constructed, Expand follows the recipe tree and takes items from
 * that count, and Describe words what is left over. The walk uses up its stock and gathers its
 * results as it goes, so each plan needs a fresh one.
 */
#include "UI/Fallback/SynthesisPlanHint.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace Keepstone
{
namespace
{

bool IsUsable(const EquipmentDefinitionPtr& definition)
{
    return definition && !definition->equipmentId.empty();
}

// Stock, missing list and pending list are shared by the whole recursion, so an item taken at one
// place is gone for all others. The recipes are held by reference and must outlive the walk.
class PlanWalk
{
public:
    PlanWalk(const ItemList& inventory, const RecipeList& knownRecipes) : recipes(knownRecipes)
    {
        std::set<const EquippedItem*> countedItems;
        std::set<InstanceId> countedIds;
        for (const EquippedItemPtr& item : inventory)
        {
            if (!item || !IsUsable(item->definition) || !countedItems.insert(item.get()).second)
                continue;
            // Two objects with the same instance id count as one item. Without an id, separate
            // objects count separately, and the same object listed twice was already dropped
            // above.
            if (item->instanceId.IsEmpty() || countedIds.insert(item->instanceId).second)
                ++available[item->definition];
        }
    }

    /// Reserves both materials before it follows either, so that a sub-recipe cannot take what its sibling owns.
    void Expand(const SynthesisRecipe& recipe)
    {
        // If a recipe needs the same item twice and one is in stock, the first call takes it and
        // the second material goes to Need.
        const bool hasFirst = Reserve(recipe.firstMaterial);
        const bool hasSecond = Reserve(recipe.secondMaterial);
        if (!hasFirst)
            Need(recipe.firstMaterial);
        if (!hasSecond)
            Need(recipe.secondMaterial);
    }

    std::string Describe() const
    {
        // Comes first because a broken branch leaves the two lists incomplete.
        if (invalid)
            return "材料配方不完整，暂无法展开基础材料";
        if (missing.empty() && pending.empty())
            return "两件材料已齐全 · 成品进入公共背包";
        if (missing.empty())
            return "基础材料已齐全 · 下一步：先合成 " + pending.front()->equipmentName;

        std::string text = "缺基础：";
        for (const MissingMaterial& material : missing)
        {
            text += &material == &missing.front() ? "" : "、";
            text += fmt::format("{} ×{}", material.definition->equipmentName, material.count);
        }
        if (!pending.empty())
            text += "\n补齐后先合成 " + pending.front()->equipmentName + "，再制作目标";
        return text;
    }

private:
    bool Reserve(const EquipmentDefinitionPtr& material)
    {
        // A null material is never in stock, since the constructor counts usable definitions only.
        // It therefore reaches Need, which marks the plan invalid.
        const auto stock = available.find(material);
        if (stock == available.end() || stock->second <= 0)
            return false;
        --stock->second;
        return true;
    }

    void Need(const EquipmentDefinitionPtr& material)
    {
        if (!IsUsable(material))
            invalid = true;
        else if (material->category == EquipmentCategory::Base)
            NeedToBuy(material);
        else
            NeedToMake(material);
    }

    void NeedToBuy(const EquipmentDefinitionPtr& material)
    {
        // A material needed at several places gets one entry with a growing count.
        const auto entry = std::ranges::find(missing, material, &MissingMaterial::definition);
        if (entry == missing.end())
            missing.push_back({material, 1});
        else
            ++entry->count;
    }

    void NeedToMake(const EquipmentDefinitionPtr& material)
    {
        const auto makes = [&](const SynthesisRecipePtr& recipe) { return recipe && recipe->result == material; };
        const auto recipe = std::ranges::find_if(recipes, makes);
        // The insertion is tried only once a recipe has been found. It fails when this material is
        // already being expanded further up, which would otherwise recurse without end.
        if (recipe == recipes.end() || !path.insert(material).second)
        {
            invalid = true;
            return;
        }
        // The item is added after its own materials, so the front of pending needs no other
        // pending item. Leaving the path afterwards lets a sibling need it again: for a target of
        // B + B with B made of base items X + Y and nothing in stock, the result is X ×2, Y ×2 and
        // B pending twice.
        Expand(**recipe);
        pending.push_back(material);
        path.erase(material);
    }

    const RecipeList& recipes;
    std::map<EquipmentDefinitionPtr, int> available;
    std::vector<MissingMaterial> missing;  ///< In the order of first need.
    EquipmentList pending;                 ///< Intermediate items, in the order in which they can be made.
    std::set<EquipmentDefinitionPtr> path; ///< What is being expanded; meeting one of these again is a cycle.
    bool invalid = false;
};

} // namespace

std::string BuildSynthesisPlanHint(const SynthesisRecipePtr& target, const ItemList& inventory,
                                   const RecipeList& recipes)
{
    if (!target)
        return "配方暂不可用";
    PlanWalk walk(inventory, recipes);
    walk.Expand(*target);
    return walk.Describe();
}

} // namespace Keepstone

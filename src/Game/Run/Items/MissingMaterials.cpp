/*
 * Walks a recipe tree depth first, first material before second, and tallies the base items that
 * the owned ones do not cover. Each material is first taken from a private copy of the owned
 * items, and otherwise broken down through its own recipe or, for a base item, counted as missing.
 * A false from any step ends the walk and travels up to the entry point, which then answers with
 * nothing rather than a partial list.
 */
#include "Game/Run/Items/MissingMaterials.h"

#include <algorithm>

namespace Keepstone
{

namespace
{

/// One walk down a recipe tree. Each step answers whether the tree is still sound.
class ShortfallSearch
{
public:
    ShortfallSearch(const RecipeList& allRecipes, ItemList owned) : recipes(allRecipes), available(std::move(owned)) {}

    bool Expand(const SynthesisRecipe& recipe)
    {
        return Provide(recipe.firstMaterial) && Provide(recipe.secondMaterial);
    }

    std::vector<MissingMaterial> TakeMissing() { return std::move(missing); }

private:
    bool Provide(const EquipmentDefinitionPtr& material)
    {
        if (!material)
            return false;
        if (Reserve(material))
            return true;
        if (material->category != EquipmentCategory::Base)
            return Synthesize(material);

        const auto entry = std::ranges::find(missing, material, &MissingMaterial::definition);
        if (entry != missing.end())
            ++entry->count;
        else
            missing.push_back({material, 1});
        return true;
    }

    bool Reserve(const EquipmentDefinitionPtr& material)
    {
        const auto item = std::ranges::find(available, material, &EquippedItem::definition);
        if (item == available.end())
            return false;
        // Taking the item out keeps it from filling a second place: with one owned and two needed,
        // the first call succeeds and the second leads to a shortfall of 1.
        available.erase(item);
        return true;
    }

    bool Synthesize(const EquipmentDefinitionPtr& material)
    {
        const auto recipe = std::ranges::find_if(
            recipes, [&material](const SynthesisRecipePtr& listed) { return listed && listed->result == material; });
        // The path holds the materials being broken down right now, so meeting one of them again
        // means that it needs itself and the recursion would not end.
        if (recipe == recipes.end() || std::ranges::find(path, material) != path.end())
            return false;

        path.push_back(material);
        const bool sound = Expand(**recipe);
        // Popped so that the same intermediate can appear in two separate branches without passing
        // for a cycle.
        path.pop_back();
        return sound;
    }

    const RecipeList& recipes;
    ItemList available;
    EquipmentList path;
    std::vector<MissingMaterial> missing;
};

} // namespace

std::optional<std::vector<MissingMaterial>> FindMissingMaterials(const SynthesisRecipePtr& recipe,
                                                                 const RecipeList& recipes, const ItemList& owned)
{
    if (!recipe || !recipe->result || std::ranges::find(recipes, recipe) == recipes.end())
        return std::nullopt;

    ShortfallSearch search(recipes, owned);
    return search.Expand(*recipe) ? std::optional(search.TakeMissing()) : std::nullopt;
}

} // namespace Keepstone

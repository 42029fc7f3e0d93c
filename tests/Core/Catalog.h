// The built-in items and recipes, as a run holds them.
#pragma once

#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Core/Prototype/PrototypeDatabase.h"

#include <gmock/gmock.h>

namespace Keepstone
{

class CatalogTest : public testing::Test
{
public:
    // Ids come from a counter that outlives a test. Resetting it makes the first item of each test
    // number 1, whatever ran before.
    CatalogTest() { EquipmentEconomy::ResetInstanceIds(); }

    SynthesisRecipePtr Recipe(std::string_view resultId) const
    {
        const auto found =
            std::ranges::find_if(recipes, [=](const auto& recipe) { return recipe->result->equipmentId == resultId; });
        return found != recipes.end() ? *found : nullptr;
    }

    // Looks among the recipe results first and then in the shop. The definition is shared, not
    // copied, so a test that edits it changes the catalog for its later calls.
    EquipmentDefinitionPtr Kind(std::string_view id) const
    {
        const SynthesisRecipePtr recipe = Recipe(id);
        return recipe ? recipe->result : PrototypeDatabase::FindEquipment(shop, id);
    }

    /// An owned item of any kind, with the next instance id.
    EquippedItemPtr Item(std::string_view id, int experience = 0) const
    {
        const auto item =
            std::make_shared<EquippedItem>(EquippedItem{.definition = Kind(id), .artifactExperience = experience});
        EquipmentEconomy::EnsureIdentity(item);
        return item;
    }

    // Must stay above the recipes: members are initialized in order, and the recipes are built
    // from this list.
    EquipmentList shop = PrototypeDatabase::CreateShopEquipment();
    RecipeList recipes = PrototypeDatabase::CreateSynthesisRecipes(shop);
};

} // namespace Keepstone

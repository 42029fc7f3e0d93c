// What the run shop and the built-in equipment overlay both say about a recipe's price and state.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"

#include <string>

namespace Keepstone
{

class GameManager;

/// The text of the craft button.
std::string GetRecipeCraftLabel(const SynthesisRecipePtr& recipe, const RecipeList& recipes);

/// Whether the recipe can be made now, and if not what is short. The run may be none.
std::string GetRecipeCraftStatus(const GameManager* run, const SynthesisRecipePtr& recipe);

/// What the result costs a player who owns nothing.
std::string GetRecipeCostReference(const SynthesisRecipePtr& recipe, const RecipeList& recipes);

/// What it still costs with that inventory.
std::string GetRecipeRemainingCost(const SynthesisRecipePtr& recipe, const RecipeList& recipes,
                                   const ItemList& inventory);

} // namespace Keepstone

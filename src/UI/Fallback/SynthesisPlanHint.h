// The next step towards a recipe, in the player's words.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"

#include <string>

namespace Keepstone
{

/// Names the base materials that the recipe's whole tree still lacks, and the first intermediate item to make.
/// An inventory item serves one place in the tree at most. A broken tree is reported in words too.
std::string BuildSynthesisPlanHint(const SynthesisRecipePtr& target, const ItemList& inventory,
                                   const RecipeList& recipes);

} // namespace Keepstone

/// What a recipe's whole tree still lacks in base items.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"

#include <optional>
#include <vector>

namespace Keepstone
{

/// In the order of their first shortfall. An owned item fills one place of the tree at most, and an owned intermediate
/// spares everything below it. None for an unlisted recipe, and for a tree with a gap or a cycle.
std::optional<std::vector<MissingMaterial>> FindMissingMaterials(const SynthesisRecipePtr& recipe,
                                                                 const RecipeList& recipes, const ItemList& owned);

} // namespace Keepstone

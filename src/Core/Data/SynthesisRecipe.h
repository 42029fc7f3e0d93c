// Two materials that combine into one item.
#pragma once

#include "Core/Data/EquipmentDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace Keepstone
{

struct SynthesisRecipe
{
    std::string recipeName;
    EquipmentDefinitionPtr firstMaterial;
    EquipmentDefinitionPtr secondMaterial; ///< May be the same definition as the first.
    EquipmentDefinitionPtr result;
};

using SynthesisRecipePtr = std::shared_ptr<SynthesisRecipe>;
using RecipeList = std::vector<SynthesisRecipePtr>;

/// A material that a recipe still lacks, and how many of it.
struct MissingMaterial
{
    EquipmentDefinitionPtr definition;
    int count = 0;
};

} // namespace Keepstone

// What every walk down a recipe tree needs: the recipe of an item, and a guard against going round in circles.
#pragma once

#include "Core/Data/SynthesisRecipe.h"

namespace Keepstone
{

/// The one recipe whose result passes the test. None when there are several, since the item then has no single price.
template <typename ResultTest>
SynthesisRecipePtr FindOnlyRecipe(const RecipeList& recipes, ResultTest isWanted)
{
    const SynthesisRecipePtr* found = nullptr;
    for (const SynthesisRecipePtr& recipe : recipes)
    {
        if (!recipe || !recipe->result || !isWanted(recipe->result))
            continue;
        if (found)
            return nullptr;
        found = &recipe;
    }
    return found ? *found : nullptr;
}

/// The same object, or two objects with the same id.
inline bool IsSameKind(const EquipmentDefinitionPtr& a, const EquipmentDefinitionPtr& b)
{
    return a == b || (!a->equipmentId.empty() && a->equipmentId == b->equipmentId);
}

/// The items being made between the root of a walk and its present step. Each link lives in its step's stack frame.
struct RecipePath
{
    const EquipmentDefinitionPtr& item;
    const RecipePath* parent = nullptr;

    /// Whether this step's item is, directly or not, its own material.
    bool IsCircular() const
    {
        for (const RecipePath* step = parent; step; step = step->parent)
        {
            if (IsSameKind(step->item, item))
                return true;
        }
        return false;
    }
};

} // namespace Keepstone

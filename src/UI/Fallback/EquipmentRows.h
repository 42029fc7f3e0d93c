// The kinds of row in the built-in equipment overlay's list. Each is added at the end of `list`.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"
#include "UI/Kit/HudWidgetKit.h"

namespace Keepstone
{

class GameManager;

/// One button of an item's row.
struct HudRowAction
{
    std::string Label;
    ClickAction Callback;
    bool Interactable = true;
};

struct RecipeRowActions
{
    ClickAction toggleDetails;
    ClickAction quickBuy;
    ClickAction synthesize;
};

struct EquipmentRows
{
    void AddSectionLabel(std::string_view text) const;
    void AddInfoRow(std::string_view text, const Color& color) const;

    /// As high as its text needs.
    void AddDetails(std::string_view text) const;

    /// For an item with a definition.
    void AddItemActionRow(const EquippedItemPtr& item, std::initializer_list<HudRowAction> actions) const;

    /// For a recipe whose result and materials are all set.
    void AddSynthesisRecipeRow(const GameManager& run, const SynthesisRecipePtr& recipe,
                               RecipeRowActions actions) const;

    const HudWidgetKit& kit;
    WidgetRect& list;
};

} // namespace Keepstone

// The built-in shop's second overlay: the selected hero's items, the inventory and every recipe. One item or recipe at
// a time can be expanded to its details.
#pragma once

#include "UI/Kit/HudContext.h"
#include "UI/Kit/Signature.h"

namespace Keepstone
{

class EquipmentOverlay
{
public:
    /// Starts hidden and empty. `requestRebuild` is called when an action should show without the usual delay.
    EquipmentOverlay(const HudContext& hud, std::function<void()> requestRebuild);

    WidgetRect& Root() const { return *overlay; }

    /// Of everything in the run that the list shows.
    static Signature ComputeSignature(const GameManager& run);

    void RebuildContent(const GameManager& run);

private:
    void AddWornItems(const GameManager& run, const HeroUnit& hero);
    void AddInventory(const GameManager& run);
    void AddRecipes(const GameManager& run);
    void AddExpandedDetails(const EquippedItemPtr& item, std::string_view addendum = {}) const;
    bool IsExpanded(const EquippedItem& item) const;

    /// A row shares its item, since it outlives a sale until the next rebuild.
    ClickAction OnItem(void (GameManager::*command)(EquippedItemPtr), const EquippedItemPtr& item) const;
    ClickAction OnRecipe(bool (GameManager::*command)(const SynthesisRecipePtr&),
                         const SynthesisRecipePtr& recipe) const;
    ClickAction ToggleDetails(const EquippedItemPtr& item);

    const HudContext& context;
    std::function<void()> rebuildSoon;
    Handle<WidgetRect> overlay;
    Handle<WidgetRect> content;
    InstanceId expandedDetails; ///< Empty for none. Survives rebuilds and closing.
};

} // namespace Keepstone

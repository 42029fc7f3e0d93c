// The page that shows every recipe with what the player owns and lacks of it, and crafts the result.
// Its two categories each remember the recipe that was last looked at.
#pragma once

#include "UI/Kit/Signature.h"
#include "UI/Shop/ShopWidgetKit.h"
#include "UI/Shop/VelmoorSentrelRuntimeShop.h"

namespace Keepstone
{

class RecipePage
{
public:
    RecipePage(VelmoorSentrelRuntimeShop& owner, const ShopWidgetKit& widgetKit, WidgetRect& page)
        : shop(owner), kit(widgetKit), root(page)
    {
    }

    WidgetRect& Root() const { return *root; }

    /// Throws ContentError when a recipe has no view or catalogue button, or a category no selector.
    void Bind();
    void ShowCategory(RecipeCategory category);
    void Refresh();

private:
    struct View
    {
        SynthesisRecipePtr recipe;
        Handle<TextLabel> description;
        std::array<Handle<TextLabel>, 2> materialStatus;
        Handle<TextLabel> status;
        Handle<ButtonWidget> craft;
        Handle<TextLabel> craftLabel;
    };

    void BindRecipe(const SynthesisRecipePtr& recipe);
    void AddQuickBuyButtons(SceneObject& detail, const SynthesisRecipePtr& recipe, const WidgetRect& craft);
    void BindCatalog(const SceneObject& category);
    void RefreshAvailability(const View& view) const;
    void Craft(const SynthesisRecipePtr& recipe);

    VelmoorSentrelRuntimeShop& shop;
    const ShopWidgetKit& kit;
    Handle<WidgetRect> root;
    std::vector<View> views;
    SignatureWatch possessions;
};

} // namespace Keepstone

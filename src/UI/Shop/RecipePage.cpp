/*
 * Connects the page's existing recipe views and catalog buttons to the run's recipes and keeps
 * them current. Bind comes first: it records one View of widget handles for each recipe and wires
 * the buttons. Refresh then updates availability in all views when the possessions' signature
 * changes, and fits the descriptions every time. A craft is left to the run and followed by a
 * refresh of the shop.
 */
#include "UI/Shop/RecipePage.h"

#include "Engine/Widgets/ScrollView.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/RecipeTexts.h"
#include "UI/Shop/Possessions.h"
#include "UI/Shop/VelmoorSentrelPresentationSelector.h"

namespace Keepstone
{
namespace
{

// Objects are matched by name: the view Recipe_x7 belongs to the button Catalog_x7, where x7 is
// the result's equipmentId.
constexpr std::string_view ViewPrefix = "Recipe_";
constexpr float MaterialIconSize = 36.0f;
constexpr float QuickBuyWidth = 116.0f;
constexpr float QuickBuyGap = 12.0f;
constexpr float DescriptionPadding = 4.0f;

std::string DescribeSource(const EquipmentDefinitionPtr& material, const RecipeList& recipes)
{
    // The first recipe that makes the material counts; a material that no recipe makes is
    // described as bought in the basic shop.
    const auto source = std::ranges::find(recipes, material, &SynthesisRecipe::result);
    if (source == recipes.end())
        return material->equipmentName + "：基础商店购买";
    return fmt::format("{} = {} + {}", material->equipmentName, (*source)->firstMaterial->equipmentName,
                       (*source)->secondMaterial->equipmentName);
}

/// Returns the row's status line.
TextLabel& BindMaterial(const SceneObject& row, const EquipmentDefinitionPtr& material)
{
    FindLabel(row, "MaterialName").Print("{} ×1", material->equipmentName);
    ShowSampleIcon(row, material, MaterialIconSize);
    return FindLabel(row, "MaterialStatus");
}

void ShowOwned(TextLabel& status, bool owned)
{
    status.SetText(owned ? "已拥有 1 / 1" : "缺少 1 件");
    status.SetColor(owned ? ShopPalette::Fine : ShopPalette::Warning);
}

/// A description inside a scroll view grows to hold its text.
void RefreshRecipeDescription(TextLabel& label, const SynthesisRecipe& recipe)
{
    label.SetText(recipe.result->effectDescription);
    const ScrollView* scroll = label.IsActiveAndEnabled() ? label.Object().GetInParents<ScrollView>() : nullptr;
    const float width = label.GetRect().Width();
    // The text is already set by now. Sizing waits until the label is active and has a width,
    // since the wrapped height depends on it.
    if (scroll == nullptr || scroll->Object().Name() != "ResultDescriptionScroll" || !scroll->content || width <= 0.0f)
        return;

    // A text height of 130.2 becomes 131 + 4 = 135. A viewport of 120 then gives 135 and has to
    // scroll, while one of 160 gives 160.
    const float textHeight = std::ceil(label.PreferredSize(width).y) + DescriptionPadding;
    const float height = std::max(scroll->Viewport().Height(), textHeight);
    scroll->content->SetLength(Vertical, height);
    label.GetRect().SetLength(Vertical, height);
}

} // namespace

void RecipePage::Bind()
{
    for (const SynthesisRecipePtr& recipe : shop.Run().SynthesisRecipes())
        BindRecipe(recipe);
    for (const Handle<SceneObject>& category : RequirePart<VelmoorSentrelPresentationSelector>(root->Object()).Views)
    {
        if (category)
            BindCatalog(*category);
    }
}

void RecipePage::BindRecipe(const SynthesisRecipePtr& recipe)
{
    const EquipmentDefinitionPtr& result = recipe->result;
    SceneObject& detail = FindObject(root->Object(), fmt::format("{}{}", ViewPrefix, result->equipmentId));
    const SceneObject& catalog = FindObject(root->Object(), "Catalog_" + result->equipmentId);

    FindLabel(detail, "ResultName").SetText(result->equipmentName);
    FindLabel(catalog, "CatalogName").SetText(result->equipmentName);
    ShowItemIcon(FindPart<ImageWidget>(detail, "ResultIcon"), result);
    ShowItemIcon(FindPart<ImageWidget>(catalog, "CatalogIcon"), result);

    const RecipeList& recipes = shop.Run().SynthesisRecipes();
    FindLabel(detail, "RecipePath")
        .Print("{}\n{}", DescribeSource(recipe->firstMaterial, recipes),
               DescribeSource(recipe->secondMaterial, recipes));

    auto& craft = FindPart<ButtonWidget>(detail, "CraftButton");
    const View& view = views.emplace_back(View{
        .recipe = recipe,
        .description = FindLabel(detail, "ResultStats"),
        .materialStatus = {BindMaterial(FindObject(detail, "Material_0"), recipe->firstMaterial),
                           BindMaterial(FindObject(detail, "Material_1"), recipe->secondMaterial)},
        .status = FindLabel(detail, "MaterialTotal"),
        .craft = craft,
        .craftLabel = FindLabel(craft.Object(), "Label"),
    });
    RefreshRecipeDescription(*view.description, *recipe);
    Wire(craft, [this, recipe] { Craft(recipe); });
    AddQuickBuyButtons(detail, recipe, craft.GetRect());
}

/// Both the status line and a button beside the craft button lead to the quick-buy panel.
void RecipePage::AddQuickBuyButtons(SceneObject& detail, const SynthesisRecipePtr& recipe, const WidgetRect& craft)
{
    // The run is asked at the time of the press, so a button bound earlier does nothing once the
    // game is over.
    const auto open = [this, recipe] {
        if (!shop.Run().GameOver())
            shop.ShowQuickBuy(recipe);
    };

    SceneObject& statusLine = FindObject(detail, "MaterialTotal");
    // A status line that is already a button is left as it is and gets no second handler.
    if (auto* text = statusLine.Get<TextLabel>(); text != nullptr && statusLine.Get<ButtonWidget>() == nullptr)
    {
        text->rayCastTarget = true;
        auto& link = statusLine.Add<ButtonWidget>();
        link.transition = ControlTransition::None;
        Wire(link, open);
    }

    ButtonWidget& button = kit.Action(WidgetRect::Of(detail), "QuickBuyMaterials", "补材料", {}, QuickBuyWidth);
    // Anchors and pivot are the craft button's, so the offset alone sets the two apart: 116 + 12 =
    // 128 units to its left.
    const Vec2 position = craft.anchoredPosition - Vec2(QuickBuyWidth + QuickBuyGap, 0.0f);
    button.GetRect().Place(craft.anchorMin, craft.anchorMax, craft.pivot, position, {QuickBuyWidth, craft.sizeDelta.y});
    Wire(button, open);
}

void RecipePage::BindCatalog(const SceneObject& category)
{
    const Handle selector = RequirePart<VelmoorSentrelPresentationSelector>(category);
    for (int index = 0; index < std::ssize(selector->Views); ++index)
    {
        const SceneObject* view = selector->Views[static_cast<size_t>(index)].Get();
        if (view == nullptr || !view->Name().starts_with(ViewPrefix))
            throw ContentError(fmt::format("View {} of \"{}\" is not a recipe.", index, category.Name()));
        Wire(FindPart<ButtonWidget>(category, "Catalog_" + view->Name().substr(ViewPrefix.size())),
             [this, selector, index] {
                 selector->Show(index);
                 shop.RefreshNow();
             });
    }
}

void RecipePage::ShowCategory(RecipeCategory category)
{
    // The enum's value is used as a view index, so RecipeCategory and the selector's Views must
    // keep the same order.
    RequirePart<VelmoorSentrelPresentationSelector>(root->Object()).Show(static_cast<int>(category));
}

void RecipePage::Refresh()
{
    // Asked once, ahead of the loop: Changed also records the signature, so a second call would
    // report no change and leave later views outdated.
    const bool possessionsChanged = possessions.Changed(SignatureOfPossessions(shop.Run()));
    for (const View& view : views)
    {
        if (possessionsChanged)
            RefreshAvailability(view);
        // Done on every refresh, because a view that was hidden before was skipped and may only
        // now have a width.
        RefreshRecipeDescription(*view.description, *view.recipe);
    }
}

void RecipePage::RefreshAvailability(const View& view) const
{
    const GameManager& run = shop.Run();
    const SynthesisRecipePtr& recipe = view.recipe;
    view.craft->interactable = run.CanSynthesize(recipe);
    view.craftLabel->SetText(GetRecipeCraftLabel(recipe, run.SynthesisRecipes()));
    view.status->SetText(GetRecipeCraftStatus(&run, recipe));

    // When both materials are the same, the first row claims one piece. Owning 1 marks the first
    // as owned and the second as missing; owning 2 marks both as owned.
    const int takenByFirstRow = recipe->firstMaterial == recipe->secondMaterial ? 1 : 0;
    ShowOwned(*view.materialStatus[0], run.GetOwnedEquipmentCount(recipe->firstMaterial) > 0);
    ShowOwned(*view.materialStatus[1], run.GetOwnedEquipmentCount(recipe->secondMaterial) > takenByFirstRow);
}

void RecipePage::Craft(const SynthesisRecipePtr& recipe)
{
    if (shop.Run().GameOver())
        return;
    if (shop.Run().SynthesizeEquipment(recipe))
        shop.SelectNewestItem();
    // Runs after a refused synthesis too; only the selection depends on success.
    shop.RefreshNow();
}

} // namespace Keepstone

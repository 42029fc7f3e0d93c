/*
 * Builds the list's rows out of kit widgets, each with a preferred height that the list's layout
 * can read. Item rows leave the placing of icon, label and buttons to a horizontal layout, while
 * recipe rows pin their parts at fixed offsets on a plate of fixed height. Texts, counts and
 * enabled states are taken from the run as the row is built and are not updated later, so a change
 * shows only when the caller builds the rows again.
 */
#include "UI/Fallback/EquipmentRows.h"

#include "Art/VelmoorSentrelIconResolver.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Engine/Widgets/ChildLayouts.h"
#include "Game/Run/GameManager.h"
#include "UI/Kit/EquipmentSlotFrame.h"
#include "UI/Kit/RecipeTexts.h"

namespace Keepstone
{
namespace
{

using enum TextAlignment;
using namespace HudPalette;

void MakeLink(TextLabel& text, ClickAction action)
{
    // With no transition the text does not react visibly to the pointer and still looks like plain
    // text.
    MakeButton(HaloText(text), std::move(action)).transition = ControlTransition::None;
}

std::string ItemLabel(const EquippedItemPtr& item)
{
    const std::string& name = item->definition->equipmentName;
    return ArtifactEquipmentRules::IsArtifact(item) ? name + '\n' + ArtifactEquipmentRules::GetProgressLabel(item)
                                                    : name;
}

std::string MaterialCount(const GameManager& run, const EquipmentDefinitionPtr& material, int needed)
{
    const int owned = run.GetOwnedEquipmentCount(material);
    // Scaled so that each channel can be written as two hex digits: 0.2 becomes 51 and prints as
    // 33. The tag colours this count alone, so one label can hold a red and a green one.
    const Color color = (owned < needed ? DangerRed : LeafGreen) * 255.0f;
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{} {}/{}</color>", RoundToInt(color.r), RoundToInt(color.g),
                       RoundToInt(color.b), material->equipmentName, owned, needed);
}

std::string MaterialsLine(const GameManager& run, const SynthesisRecipe& recipe)
{
    // A recipe that takes the same material twice needs two copies. Written as two counts of 1, a
    // single owned copy would turn both green; as one count it reads 1/2 in red.
    if (recipe.firstMaterial == recipe.secondMaterial)
        return MaterialCount(run, recipe.firstMaterial, 2);
    return MaterialCount(run, recipe.firstMaterial, 1) + "  +  " + MaterialCount(run, recipe.secondMaterial, 1);
}

void AddResult(const HudWidgetKit& kit, WidgetRect& row, const EquipmentDefinitionPtr& result)
{
    // The icon is optional, and the text keeps its place without it: the frame covers 14 to 102,
    // and the text starts at 114 either way.
    if (const Asset<Sprite> icon = VelmoorSentrelIconResolver::ResolveEquipmentIcon(result))
    {
        ImageWidget& frame =
            CreateImage(row, "ResultFrame", kit.Sprites().SlotEquipment, Pinned(Anchor::Left, {14, 24}, {88, 88}));
        EquipmentSlotFrame::Apply(CreateImage(frame.GetRect(), "ResultIcon", icon, Stretched(16)), result, &frame);
    }
    const std::string_view kind = ArtifactEquipmentRules::IsArtifact(result) ? "神器" : "常规";
    // Starting at 114 and being 284 narrower than the row, the text ends 170 before the right
    // edge. The synthesis button takes up 146 there, 132 of width and 14 of margin, which leaves
    // 24 between them.
    HaloText(kit.CreateText(row, "Result", fmt::format("{} · {}", kind, result->equipmentName),
                            {24, InkGreen, MiddleLeft}, Spanning(Anchor::TopLeft, {114, -10}, {-284, 34})));
}

} // namespace

void EquipmentRows::AddSectionLabel(std::string_view text) const
{
    HintsOf(kit.CreateText(list, "Section", text, {27, InkGreen, MiddleLeft})).preferredHeight = 44.0f;
}

void EquipmentRows::AddInfoRow(std::string_view text, const Color& color) const
{
    HintsOf(kit.CreateText(list, "Info", text, {22, color, MiddleLeft})).preferredHeight = 52.0f;
}

void EquipmentRows::AddDetails(std::string_view text) const
{
    TextLabel& details = kit.CreateText(list, "EquipmentDetails", text, {20, Outline, UpperLeft});
    details.style.overflow = TextOverflow::Show;
    // The height depends on where the text wraps, so it is measured at the width it will get: a
    // list 736 wide gives 712. A list of 100 or less is taken as not laid out yet, and 680 stands
    // in.
    const float width = list.Width() > 100.0f ? list.Width() - 24.0f : 680.0f;
    HintsOf(details).preferredHeight = details.PreferredSize(width).y + 22.0f;
}

void EquipmentRows::AddItemActionRow(const EquippedItemPtr& item, std::initializer_list<HudRowAction> actions) const
{
    WidgetRect& row = CreateSolidRect(list, "ItemRow", Sand.WithAlpha(0.3f)).GetRect();
    HintsOf(row).preferredHeight = 66.0f;
    auto& layout = row.Object().Add<StackLayout>();
    layout.direction = Horizontal;
    layout.padding = {.left = 10.0f, .right = 10.0f, .top = 8.0f, .bottom = 8.0f};
    layout.spacing = 8.0f;
    layout.expandHeight = true;

    if (const Asset<Sprite> sprite = VelmoorSentrelIconResolver::ResolveEquipmentIcon(item->definition))
    {
        ImageWidget& icon = CreateImage(row, "EquipmentIcon", sprite);
        HintsOf(icon).preferredWidth = 48.0f;
        HintsOf(icon).flexibleWidth = 0.0f;
        EquipmentSlotFrame::Apply(icon, item->definition, nullptr);
    }

    LayoutHints& label =
        HintsOf(ShrinkToFit(kit.CreateText(row, "Label", ItemLabel(item), {21, Outline, MiddleLeft}), 14));
    // The label takes whatever the fixed parts leave. In a row 700 wide with an icon and three
    // buttons, padding takes 20, the icon 48, the buttons 378 and the four gaps 32, so 222 remain
    // for it.
    label.flexibleWidth = 1.0f;
    label.minWidth = 180.0f;

    for (const HudRowAction& action : actions)
    {
        // The callback is copied, because the elements of an initializer list are const and cannot
        // be moved from.
        ButtonWidget& button = kit.CreateButton(row, "Action", action.Label, {}, action.Callback);
        button.interactable = action.Interactable;
        HintsOf(button).preferredWidth = actions.size() > 3 ? 98.0f : 126.0f;
    }
}

void EquipmentRows::AddSynthesisRecipeRow(const GameManager& run, const SynthesisRecipePtr& recipe,
                                          RecipeRowActions actions) const
{
    const RecipeList& recipes = run.SynthesisRecipes();
    ImageWidget& plate = CreatePlate(list, "SynthesisRecipe", kit.ButtonSprite(), Paper.WithAlpha(0.94f));
    plate.rayCastTarget = true;
    WidgetRect& row = plate.GetRect();
    HintsOf(row).preferredHeight = 190.0f;
    AddResult(kit, row, recipe->result);

    TextLabel& cost = kit.CreateText(row, "Effect", GetRecipeCostReference(recipe, recipes) + " · 点击详情",
                                     {18, Outline, MiddleLeft}, Spanning(Anchor::TopLeft, {114, -44}, {-284, 48}));
    MakeLink(ShrinkToFit(cost, 14), std::move(actions.toggleDetails));

    HaloText(ShrinkToFit(kit.CreateText(row, "Materials", MaterialsLine(run, *recipe), {19, Outline, MiddleLeft},
                                        Spanning(Anchor::BottomLeft, {114, 58}, {-284, 32})),
                         16));

    // Two lines in one label, the craft status above the remaining cost. The label as a whole is
    // the link that buys the missing materials.
    const std::string plan =
        GetRecipeCraftStatus(&run, recipe) + '\n' + GetRecipeRemainingCost(recipe, recipes, run.ItemInventory());
    TextLabel& status = kit.CreateText(row, "CraftingPlan", plan, {17, Outline, MiddleLeft},
                                       Spanning(Anchor::BottomLeft, {14, 8}, {-28, 46}));
    MakeLink(ShrinkToFit(status, 15), std::move(actions.quickBuy));

    ButtonWidget& synthesize =
        kit.CreateButton(row, "Synthesize", GetRecipeCraftLabel(recipe, recipes),
                         Pinned(Anchor::Right, {-14, 24}, {132, 58}), std::move(actions.synthesize));
    // As old as the row: gold or items gained later enable the button only at the next rebuild.
    synthesize.interactable = run.CanSynthesize(recipe);
    KeepOnOneLine(ShrinkToFit(LabelOf(synthesize), 14));
}

} // namespace Keepstone

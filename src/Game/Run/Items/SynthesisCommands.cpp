/*
 * Turns owned items and gold into a new item, for a single recipe or for a whole plan tree. Both
 * routes check first and build the result while nothing has been taken yet, then meet in Exchange,
 * which pays, removes the materials and adds the result. The quick route works on a quote:
 * GetQuickPlan hands out a plan, and the caller passes it back to be compared with a freshly built
 * one. Buying materials alone skips Exchange and puts the items straight into the inventory.
 */
#include "Game/Run/Items/SynthesisCommands.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/UiCues.h"
#include "Game/Run/Army/EquipmentAuras.h"
#include "Game/Run/RunWorld.h"

namespace Keepstone
{

std::optional<SynthesisMaterials> SynthesisCommands::FindMaterials(const SynthesisRecipePtr& recipe) const
{
    if (!EquipmentEconomy::IsValidRecipe(recipe) || !world.content.IsListed(recipe))
        return std::nullopt;

    EquippedItemPtr first = world.inventory.FindOwned(recipe->firstMaterial);
    // Without a first item the second search is skipped, so the one test below covers both being
    // absent.
    EquippedItemPtr second = first ? world.inventory.FindOwned(recipe->secondMaterial, first) : nullptr;
    if (!second)
        return std::nullopt;
    return SynthesisMaterials{std::move(first), std::move(second)};
}

bool SynthesisCommands::CanSynthesize(const SynthesisRecipePtr& recipe) const
{
    const std::optional<SynthesisMaterials> materials = FindMaterials(recipe);
    if (!materials || world.state.GameOver())
        return false;

    const RecipeList& recipes = world.content.synthesisRecipes;
    const std::optional<int> fee = EquipmentEconomyPricing::TryGetSynthesisFee(recipe, recipes);
    // The fee must be tested first, as it is empty when the recipe cannot be priced.
    return fee && world.treasury.CanAfford(*fee) &&
           EquipmentEconomy::CanCreateSynthesized(recipe, materials->first, materials->second, recipes);
}

bool SynthesisCommands::Synthesize(const SynthesisRecipePtr& recipe)
{
    if (!CanSynthesize(recipe))
        return DenyUiAction();

    const RecipeList& recipes = world.content.synthesisRecipes;
    // Both value() calls rely on CanSynthesize, which has just found the same materials and the
    // same fee with nothing changed in between.
    const SynthesisMaterials materials = FindMaterials(recipe).value();
    const int fee = EquipmentEconomyPricing::TryGetSynthesisFee(recipe, recipes).value();
    // Dereferenced below without a null test, because CanCreateSynthesized has already agreed to
    // the same arguments.
    const EquippedItemPtr result =
        EquipmentEconomy::CreateSynthesized(recipe, materials.first, materials.second, recipes);

    Exchange(fee, std::array{materials.first, materials.second}, result);
    // Must follow Exchange, since it reads the gold that is left after the payment.
    RecordTransaction(materials, *result, fee);
    return true;
}

SynthesisPlanPtr SynthesisCommands::GetQuickPlan(const SynthesisRecipePtr& recipe) const
{
    if (world.state.GameOver())
        return nullptr;

    const RunContent& content = world.content;
    SynthesisPlanPtr plan = EquipmentSynthesisPlan::TryBuild(recipe, content.synthesisRecipes, content.shopEquipment,
                                                             world.inventory.Owned());
    if (!plan)
        return nullptr;
    // The equipped mark is filled in after building. IsQuoteValid gets its fresh plan from here
    // too, so both sides of its comparison carry the mark.
    for (EquipmentSynthesisPlan::Node* leaf : plan->Root().Leaves())
        leaf->IsEquipped = world.inventory.FindOwnerOf(leaf->Owned) != nullptr;
    return plan;
}

EquippedItemPtr SynthesisCommands::TryQuickSynthesize(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted)
{
    const bool accepted = IsQuoteValid(recipe, quoted) && world.treasury.CanAfford(quoted->Total());
    // Staging comes before any payment, so a step that cannot be made leaves gold and items as
    // they were.
    EquippedItemPtr result = accepted ? Stage(quoted->Root()) : nullptr;
    if (!result)
    {
        DenyUiAction();
        return nullptr;
    }

    // While this is set, IsQuoteValid refuses every quote, so a call that comes back into the
    // quick commands during the exchange cannot start another one. The scope guard clears it on
    // every way out, exceptions included.
    quickSynthesisInProgress = true;
    const ScopeExit endSynthesis([this] { quickSynthesisInProgress = false; });
    quoted->Used = true;

    ItemList materials;
    for (const EquipmentSynthesisPlan::Node* leaf : quoted->Root().Leaves())
    {
        // Bought leaves were only staged and never entered the inventory, so there is nothing to
        // remove for them. Their cost is part of the total.
        if (leaf->Owned)
            materials.push_back(leaf->Owned);
    }
    // Read before the exchange, because the log line reports the gold on both sides of it.
    const int goldBefore = world.treasury.Gold();
    Exchange(quoted->Total(), materials, result);

    const std::string action =
        fmt::format("quick-synthesize {}; materials={}; fees={}; result={}; invested={}; gold_before={}; gold_after={}",
                    result->definition->equipmentId, quoted->MaterialCost(), quoted->Fees(), result->instanceId.View(),
                    result->actualInvested, goldBefore, world.treasury.Gold());
    world.RecordEconomy(action, -quoted->Total());
    world.LogFinalWaveAction(action);
    return result;
}

bool SynthesisCommands::TryPurchaseQuickMaterials(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted)
{
    if (!IsQuoteValid(recipe, quoted) || !world.treasury.CanAfford(quoted->MaterialCost()))
        return DenyUiAction();

    ItemList bought;
    for (const EquipmentSynthesisPlan::Node* leaf : quoted->Root().Leaves())
    {
        // The test looks at the item just appended. If one purchase cannot be staged, the whole
        // order is refused before anything is paid or added.
        if (leaf->NeedsPurchase() && !bought.emplace_back(Stage(*leaf)))
            return DenyUiAction();
    }
    // Comes before the quote is marked as used, so a quote with nothing to buy can still go to
    // TryQuickSynthesize.
    if (bought.empty())
        return false;

    quoted->Used = true;
    world.treasury.Spend(quoted->MaterialCost());
    for (EquippedItemPtr& item : bought)
        world.inventory.Add(std::move(item));
    world.RecordEconomy("quick-buy-materials " + recipe->result->equipmentId, -quoted->MaterialCost());
    PlayUiCue(VelmoorUiSound::Trade);
    return true;
}

bool SynthesisCommands::IsQuoteValid(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted) const
{
    return quoted && !quickSynthesisInProgress && quoted->Matches(GetQuickPlan(recipe));
}

EquippedItemPtr SynthesisCommands::Stage(const EquipmentSynthesisPlan::Node& step) const
{
    const RecipeList& recipes = world.content.synthesisRecipes;
    if (step.Owned)
        return step.Owned;
    if (step.NeedsPurchase())
        return EquipmentEconomy::CreatePurchased(step.Definition, recipes);

    // Works from the leaves up. With an owned first material and a missing second one, the first
    // call returns the owned item itself, the second a newly created one, and the two are joined
    // here.
    const EquippedItemPtr first = Stage(*step.First);
    const EquippedItemPtr second = Stage(*step.Second);
    return EquipmentEconomy::CreateSynthesized(step.Recipe, first, second, recipes);
}

void SynthesisCommands::Exchange(int price, std::span<const EquippedItemPtr> materials, const EquippedItemPtr& result)
{
    world.treasury.Spend(price);
    for (const EquippedItemPtr& material : materials)
    {
        world.Artifacts().ClearUnconsumed(material);
        // A worn material sits in the hero's equipment and any other in the inventory, so the
        // owner decides where it is removed. The hero's stats are recalculated at once, or they
        // would still count the lost item.
        if (HeroUnit* wearer = world.inventory.FindOwnerOf(material))
        {
            std::erase(wearer->equipment, material);
            wearer->RecalculateStats();
        }
        else
        {
            world.inventory.Remove(material);
        }
    }
    world.inventory.Add(result);
    // Refreshed once, after the loop, so the auras follow the final equipment and not a state
    // halfway through the materials.
    auras.Refresh();

    world.toast.Show("合成 " + result->definition->equipmentName + " · 已放入背包，装备后生效");
    PlayUiCue(ArtifactEquipmentRules::IsArtifact(result) ? VelmoorUiSound::Awaken : VelmoorUiSound::Grow);
}

void SynthesisCommands::RecordTransaction(const SynthesisMaterials& materials, const EquippedItem& result, int fee)
{
    const EquippedItem& first = *materials.first;
    const EquippedItem& second = *materials.second;
    const int gold = world.treasury.Gold();
    // The gold before is worked out backwards: with 70 left after a fee of 30, it reports 70 + 30
    // = 100. This holds only if no other gold moves between the payment and this call.
    const std::string action = fmt::format(
        "synthesize {}; pricing={}; first={}:{}; first_invested={}; second={}:{}; second_invested={}; "
        "result={}; invested={}; fee={}; gold_before={}; gold_after={}",
        result.definition->equipmentId, EquipmentEconomyPricing::Version, first.definition->equipmentId,
        first.instanceId.View(), first.actualInvested, second.definition->equipmentId, second.instanceId.View(),
        second.actualInvested, result.instanceId.View(), result.actualInvested, fee, gold + fee, gold);

    // The change is signed, so a fee of 30 is recorded as -30. Without telemetry the same text
    // goes to the log instead.
    if (world.growthTrialTelemetry)
        world.RecordEconomy(action, -fee);
    else
        Log::Info("[EquipmentEconomy] {}; delta={}", action, -fee);
}

} // namespace Keepstone

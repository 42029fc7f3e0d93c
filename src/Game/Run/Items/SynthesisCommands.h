/// Makes items from other items: one step at a time, or a whole recipe tree in one confirmation.
/// Materials come from the bag before a hero is asked for one, and the result always lands in the bag.
/// Gold is taken only once a command is sure to complete.
#pragma once

#include "Core/Equipment/EquipmentSynthesisPlan.h"
#include "Game/Run/Items/SynthesisMaterials.h"

#include <optional>
#include <span>

namespace Keepstone
{

class EquipmentAuras;
class RunWorld;

class SynthesisCommands
{
public:
    SynthesisCommands(RunWorld& runWorld, EquipmentAuras& equipmentAuras) : world(runWorld), auras(equipmentAuras) {}

    std::optional<SynthesisMaterials> FindMaterials(const SynthesisRecipePtr& recipe) const;
    bool CanSynthesize(const SynthesisRecipePtr& recipe) const;
    bool Synthesize(const SynthesisRecipePtr& recipe);

    /// Null after the run, and for a tree that cannot be priced.
    SynthesisPlanPtr GetQuickPlan(const SynthesisRecipePtr& recipe) const;

    /// Buys what is missing and makes every step. A quote is honoured once, and only while a fresh plan matches it.
    EquippedItemPtr TryQuickSynthesize(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted);

    /// Only buys what is missing. Silently false when nothing is.
    bool TryPurchaseQuickMaterials(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted);

private:
    bool IsQuoteValid(const SynthesisRecipePtr& recipe, const SynthesisPlanPtr& quoted) const;

    /// The item that the step yields, or null. Nothing is paid or used up.
    EquippedItemPtr Stage(const EquipmentSynthesisPlan::Node& step) const;

    /// Pays, uses up the materials, and hands the result to the player.
    void Exchange(int price, std::span<const EquippedItemPtr> materials, const EquippedItemPtr& result);

    void RecordTransaction(const SynthesisMaterials& materials, const EquippedItem& result, int fee);

    RunWorld& world;
    EquipmentAuras& auras;
    bool quickSynthesisInProgress = false;
};

} // namespace Keepstone

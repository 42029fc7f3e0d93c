// The quote of one quick synthesis: a tree of steps whose leaves are owned items to use up or base items to buy.
// Building a plan changes nothing. It is carried out only while a freshly built one still matches it.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/SynthesisRecipe.h"

#include <memory>
#include <span>
#include <vector>

namespace Keepstone
{

class EquipmentSynthesisPlan;
using SynthesisPlanPtr = std::shared_ptr<EquipmentSynthesisPlan>;

class EquipmentSynthesisPlan
{
public:
    /// An owned leaf (Owned), a synthesis step (Recipe, First, Second) or a base item to buy (neither).
    struct Node
    {
        EquipmentDefinitionPtr Definition; ///< What this step yields.
        EquippedItemPtr Owned;
        bool IsEquipped = false; ///< For the caller to set when a hero wears the owned item.
        SynthesisRecipePtr Recipe;
        std::unique_ptr<Node> First;
        std::unique_ptr<Node> Second;
        int MaterialCost = 0; ///< Of the base items still to buy in this subtree.
        int Fees = 0;         ///< Still to pay in this subtree.
        int Investment = 0;   ///< What the step's item will carry as actualInvested.
        InstanceId Identity;  ///< Of the owned item.

        bool NeedsPurchase() const { return !Owned && !Recipe; }

        /// Depth first, the first material before the second. A leaf gives itself.
        std::vector<Node*> Leaves();
        std::vector<const Node*> Leaves() const;
    };

    /// `owned` is in order of preference. None unless the plan agrees exactly with the pricing rules.
    /// The result is always synthesized, even when a copy of it is owned.
    static SynthesisPlanPtr TryBuild(const SynthesisRecipePtr& recipe, const RecipeList& recipes,
                                     const EquipmentList& stock, std::span<const EquippedItemPtr> owned);

    explicit EquipmentSynthesisPlan(Node rootStep) : root(std::move(rootStep)) {}

    Node& Root() { return root; }
    const Node& Root() const { return root; }
    int MaterialCost() const { return root.MaterialCost; }
    int Fees() const { return root.Fees; }
    int Total() const { return root.MaterialCost + root.Fees; }

    /// Whether both plans are unused and the same, step by step.
    bool Matches(const SynthesisPlanPtr& other) const;

    /// Set once the plan has been carried out, so that a quote is spent only once.
    bool Used = false;

private:
    Node root;
};

} // namespace Keepstone

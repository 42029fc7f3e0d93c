/*
 * Builds the tree of steps for one quick synthesis and compares such trees. TryBuild first gets a
 * quote from the pricing rules, then lets StepBuilder walk the same recipe tree with its own copy
 * of the bookkeeping for owned items. The plan is handed out only if both walks arrive at the same
 * material cost and the same fees. Matches later compares two finished trees node by node.
 */
#include "Core/Equipment/EquipmentSynthesisPlan.h"

#include "Core/Equipment/EquipmentEconomy.h"
#include "Core/Equipment/EquipmentEconomyPricing.h"
#include "Core/Equipment/Gold.h"
#include "Core/Equipment/OwnedMaterials.h"
#include "Core/Equipment/RecipeTree.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

using Node = EquipmentSynthesisPlan::Node;

/// Builds the steps of one plan. Every step answers null on failure, which fails the whole plan.
class StepBuilder
{
public:
    StepBuilder(const RecipeList& allRecipes, const EquipmentList& shopStock, std::span<const EquippedItemPtr> items)
        : recipes(allRecipes), stock(shopStock), owned(items)
    {
    }

    std::unique_ptr<Node> Synthesize(const RecipePath& path)
    {
        // Looks for the very definition object, while the pricing rules search by id. The fee
        // lookup below refuses a null recipe, so `recipe` can be used freely after it.
        const SynthesisRecipePtr recipe =
            FindOnlyRecipe(recipes, [&path](const EquipmentDefinitionPtr& result) { return result == path.item; });
        const auto fee = EquipmentEconomyPricing::TryGetSynthesisFee(recipe, recipes);
        if (!fee || path.IsCircular())
            return nullptr;

        // The child paths point back to `path`, which lives in the caller's frame, so they must
        // not be kept beyond this call.
        auto first = Obtain({recipe->firstMaterial, &path});
        auto second = first ? Obtain({recipe->secondMaterial, &path}) : nullptr;
        // Covers all the sums of costs and fees made below, before any of them is computed.
        if (!second || !TrySumGold({*fee, first->Fees, second->Fees, first->MaterialCost, second->MaterialCost}))
            return nullptr;
        // This also proves that the investment fits an int.
        if (!EquipmentEconomy::CanCreateSynthesized(recipe, Preview(*first), Preview(*second), recipes))
            return nullptr;

        auto step = CreateStep(path.item);
        step->Recipe = recipe;
        step->MaterialCost = first->MaterialCost + second->MaterialCost;
        step->Fees = *fee + first->Fees + second->Fees;
        // Reusing an item with 300 invested and buying one for 400 at a fee of 100 gives an
        // investment of 800, though only 500 is still to pay.
        step->Investment = *fee + first->Investment + second->Investment;
        step->First = std::move(first);
        step->Second = std::move(second);
        return step;
    }

private:
    std::unique_ptr<Node> Obtain(const RecipePath& path)
    {
        // Owned items come before buying or making, and the first material before the second, just
        // as in the pricing walk. Another order could use up different items and make the totals
        // disagree.
        if (const EquippedItemPtr item = owned.Take(*path.item))
            return Reuse(path.item, item);
        return path.item->category == EquipmentCategory::Base ? Buy(path.item) : Synthesize(path);
    }

    static std::unique_ptr<Node> Reuse(const EquipmentDefinitionPtr& definition, const EquippedItemPtr& item)
    {
        if (item->actualInvested < 0)
            return nullptr;
        auto step = CreateStep(definition);
        step->Owned = item;
        step->Investment = item->actualInvested;
        step->Identity = item->instanceId;
        return step;
    }

    std::unique_ptr<Node> Buy(const EquipmentDefinitionPtr& definition) const
    {
        // The stock must hold this same definition object; one with an equal id is not enough.
        if (definition->price < 0 || std::ranges::count(stock, definition) == 0)
            return nullptr;
        auto step = CreateStep(definition);
        step->MaterialCost = definition->price;
        step->Investment = definition->price;
        return step;
    }

    static std::unique_ptr<Node> CreateStep(const EquipmentDefinitionPtr& definition)
    {
        auto step = std::make_unique<Node>();
        step->Definition = definition;
        return step;
    }

    /// The item that a step would yield, without using up an instance id.
    static EquippedItemPtr Preview(const Node& step)
    {
        const auto item = std::make_shared<EquippedItem>();
        item->definition = step.Definition;
        item->actualInvested = step.Investment;
        return item;
    }

    const RecipeList& recipes;
    const EquipmentList& stock;
    OwnedMaterials owned;
};

bool HasDuplicates(std::span<const EquippedItemPtr> items)
{
    // Compares each item with those before it. An item listed twice could otherwise serve as both
    // materials of one recipe.
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const auto isSame = [&](const EquippedItemPtr& earlier) {
            return OwnedMaterials::IsSameItem(earlier, items[index]);
        };
        if (std::ranges::any_of(items.first(index), isSame))
            return true;
    }
    return false;
}

bool Same(const Node* a, const Node* b)
{
    // Two absent children are equal; an absent and a present one are not.
    if (!a || !b)
        return a == b;
    // Definitions, recipes and owned items are compared by pointer. IsEquipped counts too, so a
    // caller that sets it on one plan must set it on the other before matching them.
    return a->Definition == b->Definition && a->Recipe == b->Recipe && a->Owned == b->Owned &&
           a->IsEquipped == b->IsEquipped && a->Identity == b->Identity && a->Investment == b->Investment &&
           a->MaterialCost == b->MaterialCost && a->Fees == b->Fees && Same(a->First.get(), b->First.get()) &&
           Same(a->Second.get(), b->Second.get());
}

template <typename NodeType>
std::vector<NodeType*> CollectLeaves(NodeType& step, std::vector<NodeType*> leaves = {})
{
    // Only synthesis steps have children, and they have both, so testing the first is enough.
    if (!step.First)
    {
        leaves.push_back(&step);
        return leaves;
    }
    // NodeType is spelled out because a const step still gives access to non-const children, which
    // would not fit a list of const pointers. The inner call runs first and puts the first
    // material's leaves in front.
    return CollectLeaves<NodeType>(*step.Second, CollectLeaves<NodeType>(*step.First, std::move(leaves)));
}

} // namespace

std::vector<Node*> Node::Leaves()
{
    return CollectLeaves(*this);
}

std::vector<const Node*> Node::Leaves() const
{
    return CollectLeaves(*this);
}

SynthesisPlanPtr EquipmentSynthesisPlan::TryBuild(const SynthesisRecipePtr& recipe, const RecipeList& recipes,
                                                  const EquipmentList& stock, std::span<const EquippedItemPtr> owned)
{
    // A null recipe gives no quote, so `recipe->result` is read below only for a recipe that
    // exists.
    const auto quote = EquipmentEconomyPricing::TryGetRemainingCost(recipe, recipes, owned);
    if (!quote || HasDuplicates(owned))
        return nullptr;

    // Starts with Synthesize instead of Obtain, so that an owned copy of the result is not taken
    // in its place.
    const auto root = StepBuilder(recipes, stock, owned).Synthesize({recipe->result});
    if (!root || root->MaterialCost != quote->missingMaterialCost || root->Fees != quote->unpaidFees)
        return nullptr;
    return std::make_shared<EquipmentSynthesisPlan>(std::move(*root));
}

bool EquipmentSynthesisPlan::Matches(const SynthesisPlanPtr& other) const
{
    // A used plan matches nothing, not even itself.
    return other && !Used && !other->Used && Same(&root, &other->root);
}

} // namespace Keepstone

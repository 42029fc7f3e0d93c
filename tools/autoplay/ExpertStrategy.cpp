/*
 * Works towards one goal at a time: the first step of the build order that is not met, or else the
 * next hero to bring to the late standard. Each decision first brings the roles up to date, since
 * goals name heroes by their place in that list, and then takes one action towards the goal. When
 * the gold is lacking nothing is bought, which is how it saves up. Goals are checked afresh each
 * time, so a new carry sends the order back to its early steps.
 */
#include "autoplay/ExpertStrategy.h"

#include "Core/Data/EquipmentIds.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{

namespace
{

using namespace EquipmentIds;
using Goal = ExpertStrategy::Goal;

/// Best first. The first few hit many enemies at once, which is what carries a whole run.
constexpr HeroType Favourites[] = {
    HeroType::SwordSoul, HeroType::PhantomArcher, HeroType::RicochetArcher,
    HeroType::Vera,      HeroType::ThunderMage,   HeroType::FireMage,
    HeroType::IceMage,   HeroType::SwordSaint,    HeroType::Earthshaker,
};

/// Any other first hero is soon replaced as the carry by a recruit.
constexpr size_t PoorCarries = 3;

/// The carry is settled once it has reached this level.
constexpr int SettledLevel = 4;

// Lower is better. A hero missing from the list ranks behind all nine, at 9.
size_t Rank(const HeroUnit& hero)
{
    return static_cast<size_t>(std::ranges::find(Favourites, hero.def->heroType) - std::begin(Favourites));
}

// The hero's role, the level and the artifact: the first step is the carry at level 6 with an
// ElectricBlade.
constexpr Goal BuildOrder[] = {
    {0, 6, ElectricBlade},    {0, 8, HurricaneArrow}, {0, 10, PhantomDoubleBlade},
    {1, 7, ElectricBlade},    {0, 10, FlameSword},    {1, 10, HurricaneArrow},
    {0, 10, HunterKingSigil}, {1, 10, ArcaneLens},    {1, 10, PhantomDoubleBlade},
};

/// What every hero after the build order is brought to.
constexpr int LateLevel = 10;
constexpr std::string_view LateArtifact = ElectricBlade;

EquippedItemPtr FindKind(const ItemList& items, std::string_view equipmentId)
{
    const auto found = std::ranges::find_if(items, [=](const EquippedItemPtr& item) { return item->Is(equipmentId); });
    return found != items.end() ? *found : nullptr;
}

} // namespace

bool ExpertStrategy::IsMet(const Goal& goal) const
{
    if (goal.hero >= roles.size())
        return false;
    const HeroUnit& hero = *roles[goal.hero];
    return hero.level >= goal.level && (goal.artifact.empty() || FindKind(hero.equipment, goal.artifact));
}

void ExpertStrategy::CastRoles(const GameManager& run)
{
    // Dead handles go first, because the code below dereferences the carry.
    std::erase_if(roles, [](const Handle<HeroUnit>& hero) { return !hero; });
    for (const Handle<HeroUnit>& hero : run.Heroes())
    {
        if (std::ranges::find(roles, hero) != roles.end())
            continue;
        // A SwordSaint carry (rank 7) at level 3 yields to a PhantomArcher (rank 1) and becomes
        // the second role; at level 4 it would stay.
        const bool takesOver =
            !roles.empty() && roles.front()->level < SettledLevel && Rank(*hero) < Rank(*roles.front());
        roles.insert(takesOver ? roles.begin() : roles.end(), hero);
    }
}

bool ExpertStrategy::WantsBetterCarry() const
{
    constexpr size_t Search = 3;
    return !roles.empty() && roles.size() < Search && roles.front()->level < SettledLevel &&
           Rank(*roles.front()) >= PoorCarries;
}

void ExpertStrategy::Decide(GameManager& run)
{
    CastRoles(run);
    const Goal goal = NextGoal();
    HeroUnit* hero = goal.hero < roles.size() ? roles[goal.hero].Get() : nullptr;
    // While the goal's artifact lies in the inventory no spare is put on. Otherwise the artifact
    // could go to the wrong hero, or a spare could fill the place that MakeRoom freed for it.
    const bool artifactWaits = FindKind(run.ItemInventory(), goal.artifact) != nullptr;
    if (!artifactWaits && EquipSpareItem(run))
        return;

    if (hero == nullptr || WantsBetterCarry())
        Recruit(run, Favourites);
    else if (hero->level < goal.level)
        Upgrade(run, *hero);
    else
        AcquireArtifact(run, *hero, goal.artifact);
}

Goal ExpertStrategy::NextGoal() const
{
    for (const Goal& goal : BuildOrder)
    {
        if (!IsMet(goal))
            return goal;
    }

    Goal goal{0, LateLevel, LateArtifact};
    // Ends at the latest one past the last role, since a goal for a missing hero is never met;
    // Decide then recruits.
    while (IsMet(goal))
        ++goal.hero;
    return goal;
}

void ExpertStrategy::AcquireArtifact(GameManager& run, HeroUnit& hero, std::string_view artifact)
{
    if (const EquippedItemPtr item = FindKind(run.ItemInventory(), artifact))
    {
        if (!Equip(run, hero, item))
            MakeRoom(run, hero);
        return;
    }

    for (const SynthesisRecipePtr& recipe : run.SynthesisRecipes())
    {
        if (recipe->result->equipmentId != artifact)
            continue;
        // Buys nothing until the whole plan is affordable. The result is put on by a later
        // decision.
        if (const SynthesisPlanPtr plan = run.GetQuickSynthesisPlan(recipe); plan && plan->Total() <= run.Gold())
            run.TryQuickSynthesize(recipe, plan);
    }
}

void ExpertStrategy::MakeRoom(GameManager& run, HeroUnit& hero)
{
    const auto worth = [&run](const EquippedItemPtr& item) { return run.GetSellValue(item); };
    // Takes off the item that sells for least. The hero must be wearing something, as the minimum
    // of an empty range is undefined.
    run.UnequipItem(&hero, std::ranges::min(hero.equipment, {}, worth));
}

} // namespace Keepstone

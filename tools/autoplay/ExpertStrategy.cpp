#include "autoplay/ExpertStrategy.h"

#include "Core/Data/EquipmentIds.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{

namespace
{

using namespace EquipmentIds;
using Goal = ExpertStrategy::Goal;

constexpr HeroType Favourites[] = {
    HeroType::SwordSaint, HeroType::PhantomArcher, HeroType::SwordSoul, HeroType::RicochetArcher, HeroType::Earthshaker,
    HeroType::Vera,       HeroType::ThunderMage,   HeroType::FireMage,  HeroType::IceMage,
};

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

bool IsMet(const GameManager& run, const Goal& goal)
{
    if (goal.hero >= run.Heroes().size())
        return false;
    const HeroUnit& hero = *run.Heroes()[goal.hero];
    return hero.level >= goal.level && (goal.artifact.empty() || FindKind(hero.equipment, goal.artifact));
}

} // namespace

void ExpertStrategy::Decide(GameManager& run)
{
    const Goal goal = NextGoal(run);
    HeroUnit* hero = goal.hero < run.Heroes().size() ? run.Heroes()[goal.hero].Get() : nullptr;
    const bool artifactWaits = FindKind(run.ItemInventory(), goal.artifact) != nullptr;
    if (!artifactWaits && EquipSpareItem(run))
        return;

    if (hero == nullptr)
        Recruit(run, Favourites);
    else if (hero->level < goal.level)
        Upgrade(run, *hero);
    else
        AcquireArtifact(run, *hero, goal.artifact);
}

Goal ExpertStrategy::NextGoal(const GameManager& run)
{
    for (const Goal& goal : BuildOrder)
    {
        if (!IsMet(run, goal))
            return goal;
    }

    Goal goal{0, LateLevel, LateArtifact};
    while (IsMet(run, goal))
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
        if (const SynthesisPlanPtr plan = run.GetQuickSynthesisPlan(recipe); plan && plan->Total() <= run.Gold())
            run.TryQuickSynthesize(recipe, plan);
    }
}

void ExpertStrategy::MakeRoom(GameManager& run, HeroUnit& hero)
{
    const auto worth = [&run](const EquippedItemPtr& item) { return run.GetSellValue(item); };
    run.UnequipItem(&hero, std::ranges::min(hero.equipment, {}, worth));
}

} // namespace Keepstone

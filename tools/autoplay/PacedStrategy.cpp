/*
 * Limits a strategy to one decision per second of the run clock and carries out its purchases. A
 * recruit waiting to be placed takes the whole decision, so Decide is not called again until it
 * stands.
 */
#include "autoplay/PacedStrategy.h"

#include "Core/Balance/HeroGrowthBalance.h"
#include "Core/Prototype/PrototypeDatabase.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{

namespace
{
constexpr float DecisionInterval = 1.0f;
}

void PacedStrategy::Act(GameManager& run)
{
    if (run.Elapsed() < nextDecisionAt)
        return;
    // Counted from now rather than from the last due time, so a long frame is not followed by a
    // burst of decisions.
    nextDecisionAt = run.Elapsed() + DecisionInterval;

    if (run.PendingHeroes().empty())
        Decide(run);
    else
        PlaceRecruit(run);
}

bool PacedStrategy::Recruit(GameManager& run, std::span<const HeroType> favourites)
{
    // Checked before the offer is drawn, so a refused attempt uses up neither dice nor the chosen
    // first hero.
    if (run.Gold() < run.GetHeroRecruitCost() || run.OwnedHeroTypes().size() >= run.Slots().size())
        return false;

    // A hero outside the list ranks last. With an empty list all rank 0, and the minimum is the
    // first on offer.
    const auto rank = [favourites](HeroType type) { return std::ranges::find(favourites, type) - favourites.begin(); };
    run.BuyHero(std::ranges::min(dice.DrawOffer(), {}, rank));
    return true;
}

bool PacedStrategy::Upgrade(GameManager& run, HeroUnit& hero)
{
    const int price = run.HeroGrowth().GetUpgradeCost(hero.level, hero.def->maxLevel);
    // A negative price means that there is no upgrade to buy.
    if (price < 0 || run.Gold() < price)
        return false;

    run.SetSelectedHero(&hero);
    run.UpgradeSelectedHero();
    return true;
}

bool PacedStrategy::Equip(GameManager& run, HeroUnit& hero, const EquippedItemPtr& item)
{
    if (!hero.CanEquip(item->definition))
        return false;

    run.SetSelectedHero(&hero);
    run.EquipFromInventory(item);
    return true;
}

bool PacedStrategy::EquipSpareItem(GameManager& run)
{
    for (const EquippedItemPtr& item : run.ItemInventory())
    {
        for (const Handle<HeroUnit>& hero : run.Heroes())
        {
            if (Equip(run, *hero, item))
                return true;
        }
    }
    return false;
}

void PacedStrategy::PlaceRecruit(GameManager& run)
{
    const float range = PrototypeDatabase::CreateHero(run.PendingHeroes().front())->baseStats.range;
    if (const std::vector<SlotCoverage> ranking = RankFreeSlots(run, range); !ranking.empty())
        run.PlacePendingHero(ChooseSlot(ranking));
}

} // namespace Keepstone

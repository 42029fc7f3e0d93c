/*
 * Holds one wish at a time and saves gold until it is fulfilled or has become pointless; only then
 * is the next one drawn, to be tried at the following decision. Putting on a spare item comes
 * first and uses up the decision.
 */
#include "autoplay/CasualStrategy.h"

#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{

void CasualStrategy::Decide(GameManager& run)
{
    if (!EquipSpareItem(run) && TryFulfilWish(run))
        MakeWish(run);
}

TowerSlot* CasualStrategy::ChooseSlot(std::span<const SlotCoverage> ranking)
{
    // Relies on the ranking being best first, so that the slots in reach form its front. Shares of
    // 0.4, 0.1 and 0 leave index 0 or 1.
    const auto inReach = std::ranges::count_if(ranking, [](const SlotCoverage& slot) { return slot.share > 0.0f; });
    return ranking[static_cast<size_t>(dice.Below(static_cast<int>(inReach)))].slot;
}

bool CasualStrategy::TryFulfilWish(GameManager& run)
{
    switch (wish)
    {
    case Wish::Hero:
        return Recruit(run, AnyOffer) || run.Heroes().size() >= run.Slots().size();
    case Wish::Upgrade:
        // A hero that is gone or fully raised ends the wish, or it would be saved for forever.
        return !wishedHero || wishedHero->level >= wishedHero->def->maxLevel || Upgrade(run, *wishedHero);
    case Wish::Item:
        return !run.ItemInventory().empty() ||
               (run.Gold() >= wishedItem->price && run.TryBuyMissingMaterial(wishedItem, 1));
    }
    return true;
}

void CasualStrategy::MakeWish(const GameManager& run)
{
    // A small army looks thin, so it is the first thing a newcomer adds to; later upgrades are what it sees most.
    constexpr int SmallArmy = 3;
    constexpr Wish EarlyOdds[] = {Wish::Hero, Wish::Hero, Wish::Item, Wish::Upgrade, Wish::Upgrade};
    constexpr Wish Odds[] = {Wish::Hero,    Wish::Item,    Wish::Item,    Wish::Upgrade,
                             Wish::Upgrade, Wish::Upgrade, Wish::Upgrade, Wish::Upgrade};
    wish = std::ssize(run.Heroes()) < SmallArmy ? dice.AnyOf(EarlyOdds) : dice.AnyOf(Odds);
    // With no heroes yet this is empty, and an upgrade wish then counts as fulfilled at once.
    wishedHero = dice.AnyOf(run.Heroes());
    wishedItem = dice.AnyOf(run.ShopEquipment());
}

} // namespace Keepstone

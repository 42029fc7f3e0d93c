/*
 * Follows a hero from purchase to sale: Recruit lists its type as owned and waiting, TakePending
 * ends the wait, Add lists the deployed unit, and Remove drops the unit and one owned entry.
 * Select and FindDealer both ask IsDeployed, so a removed unit is neither selected nor credited
 * with damage.
 */
#include "Game/Run/Army/HeroRoster.h"

#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{

bool HeroRoster::IsDeployed(const HeroUnit* hero) const
{
    return hero != nullptr && std::ranges::find(heroes, hero, &Handle<HeroUnit>::Get) != heroes.end();
}

HeroUnit* HeroRoster::FindDealer(const CombatDamageSource& source) const
{
    HeroUnit* hero = source.Hero.Get();
    // IsDeployed rejects null, so it must come before the id is read.
    return IsDeployed(hero) && source.HeroId == hero->stableHeroId ? hero : nullptr;
}

bool HeroRoster::IsPending(HeroType type) const
{
    return std::ranges::find(pendingHeroes, type) != pendingHeroes.end();
}

void HeroRoster::Recruit(HeroType type, int pricePaid)
{
    ownedHeroTypes.push_back(type);
    pendingHeroes.push_back(type);
    pendingHeroPurchaseCosts.push_back(pricePaid);
}

std::optional<int> HeroRoster::TakePending(HeroType type)
{
    const auto waiting = std::ranges::find(pendingHeroes, type);
    if (waiting == pendingHeroes.end())
        return std::nullopt;

    // The same index serves both lists. With costs 0, 50 and 70 waiting, taking the second returns
    // 50 and leaves 0 and 70.
    const auto cost = pendingHeroPurchaseCosts.begin() + (waiting - pendingHeroes.begin());
    const int pricePaid = *cost;
    pendingHeroPurchaseCosts.erase(cost);
    pendingHeroes.erase(waiting);
    return pricePaid;
}

void HeroRoster::Add(HeroUnit& hero)
{
    GetCombatId(&hero);
    heroes.emplace_back(hero);
}

void HeroRoster::Remove(HeroUnit& hero)
{
    std::erase(heroes, Handle(hero));
    if (Selected() == &hero)
        selectedHero = {};
    if (!hero.def)
        return;
    // Erases a single entry, so another hero of the same type stays owned.
    if (const auto owned = std::ranges::find(ownedHeroTypes, hero.def->heroType); owned != ownedHeroTypes.end())
        ownedHeroTypes.erase(owned);
}

HeroUnit* HeroRoster::Selected() const
{
    return selectedHero.Get();
}

void HeroRoster::Select(HeroUnit* hero)
{
    // A sold hero can still be pointed at until the end of its frame, and must not be sold twice.
    selectedHero = IsDeployed(hero) ? hero : nullptr;
}

int HeroRoster::GetCombatId(HeroUnit* hero)
{
    if (hero == nullptr)
        return 0;
    // An id already given is kept, so asking again does not use up a number.
    if (hero->stableHeroId <= 0)
        hero->stableHeroId = nextHeroCombatId++;
    return hero->stableHeroId;
}

} // namespace Keepstone

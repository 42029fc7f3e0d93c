/// The player's heroes: those recruited and waiting, those deployed, and the one that is selected.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Base/Handle.h"

#include <optional>
#include <vector>

namespace Keepstone
{

class HeroUnit;
struct CombatDamageSource;

class HeroRoster
{
public:
    using List = std::vector<Handle<HeroUnit>>;

    /// The deployed heroes, in the order of their deployment.
    const List& All() const { return heroes; }
    bool IsDeployed(const HeroUnit* hero) const;

    /// The hero that dealt the damage, if it is still deployed and still has the id that the source carries.
    HeroUnit* FindDealer(const CombatDamageSource& source) const;

    /// One entry per recruit that has not been sold, deployed or not.
    const std::vector<HeroType>& OwnedTypes() const { return ownedHeroTypes; }
    const std::vector<HeroType>& Pending() const { return pendingHeroes; }
    bool IsPending(HeroType type) const;

    void Recruit(HeroType type, int pricePaid);

    /// Takes the first waiting hero of the type and returns what it cost. None when no such hero waits.
    std::optional<int> TakePending(HeroType type);

    /// The hero gets its combat id here.
    void Add(HeroUnit& hero);
    void Remove(HeroUnit& hero);

    HeroUnit* Selected() const;
    void Select(HeroUnit* hero);

    /// Ids count from 1 in the order in which they are first asked for, and are never reused. 0 for no hero.
    int GetCombatId(HeroUnit* hero);

private:
    List heroes;
    std::vector<HeroType> ownedHeroTypes;
    std::vector<HeroType> pendingHeroes;
    std::vector<int> pendingHeroPurchaseCosts; ///< In step with pendingHeroes.
    Handle<HeroUnit> selectedHero;
    int nextHeroCombatId = 1;
};

} // namespace Keepstone

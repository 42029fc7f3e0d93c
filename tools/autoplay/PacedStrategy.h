/// The base of strategies that play like a person: one decision a second, and a recruit placed with the next.
#pragma once

#include "Game/Run/GameManager.h"
#include "autoplay/Dice.h"
#include "autoplay/SlotCoverage.h"

#include <span>

namespace Keepstone
{

class PacedStrategy : public Strategy
{
public:
    explicit PacedStrategy(const StrategySetup& setup) : dice(setup) {}

    void Act(GameManager& run) final;

protected:
    /// No preference: the first hero on offer will do.
    static constexpr std::span<const HeroType> AnyOffer{};

    virtual void Decide(GameManager& run) = 0;

    /// Of the free slots, which come best first and are never none.
    virtual TowerSlot* ChooseSlot(std::span<const SlotCoverage> ranking) { return ranking.front().slot; }

    // Each does nothing, and returns false, when the gold or the room for it is lacking.

    /// Takes the hero on offer that comes first among the favourites.
    bool Recruit(GameManager& run, std::span<const HeroType> favourites);
    static bool Upgrade(GameManager& run, HeroUnit& hero);
    static bool Equip(GameManager& run, HeroUnit& hero, const EquippedItemPtr& item);

    /// Puts the first item of the inventory that anybody can wear on the earliest hero that can.
    static bool EquipSpareItem(GameManager& run);

    Dice dice;

private:
    void PlaceRecruit(GameManager& run);

    float nextDecisionAt = 0.0f; ///< On the run clock.
};

} // namespace Keepstone

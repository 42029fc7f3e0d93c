/// A player who has not studied the game: saves up for whatever comes to mind, be it a hero, an upgrade or a base item,
/// stands anywhere in reach of a road, and never synthesizes.
#pragma once

#include "autoplay/PacedStrategy.h"

namespace Keepstone
{

class CasualStrategy final : public PacedStrategy
{
public:
    using PacedStrategy::PacedStrategy;

private:
    enum class Wish
    {
        Hero,
        Upgrade,
        Item,
    };

    void Decide(GameManager& run) override;
    TowerSlot* ChooseSlot(std::span<const SlotCoverage> ranking) override;

    /// False while it is still being saved for.
    bool TryFulfilWish(GameManager& run);
    void MakeWish(const GameManager& run);

    Wish wish = Wish::Upgrade; ///< Of no hero yet, so that the first decision makes a wish.
    Handle<HeroUnit> wishedHero;
    EquipmentDefinitionPtr wishedItem;
};

} // namespace Keepstone

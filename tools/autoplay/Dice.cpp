/*
 * Deals the heroes on offer, drawing from the strategy's own random numbers.
 */
#include "autoplay/Dice.h"

#include <utility>

namespace Keepstone
{

Dice::Offer Dice::DrawOffer()
{
    Offer offer{};
    if (const std::optional<HeroType> chosen = std::exchange(firstHero, std::nullopt))
    {
        offer.fill(*chosen);
        return offer;
    }

    std::array deck = AllHeroTypes;
    for (size_t card = 0; card < offer.size(); ++card)
    {
        // Swaps in a card from those not yet dealt, itself included, so no hero comes twice.
        std::swap(deck[card], deck[card + static_cast<size_t>(Below(static_cast<int>(deck.size() - card)))]);
        offer[card] = deck[card];
    }
    return offer;
}

} // namespace Keepstone

/// A strategy's own luck, apart from every stream of the run.
#pragma once

#include "Engine/Base/Random.h"
#include "autoplay/Strategy.h"

#include <iterator>

namespace Keepstone
{

class Dice
{
public:
    static constexpr size_t OfferSize = 3;
    using Offer = std::array<HeroType, OfferSize>;

    explicit Dice(const StrategySetup& setup) : random(setup.seed ^ StreamSalt), firstHero(setup.firstHero) {}

    int Below(int count) { return random.NextInt(count); }
    float Between(float min, float max) { return random.Range(min, max); }
    bool OneIn(int count) { return Below(count) == 0; }

    /// An element of the list; a default one when it is empty.
    template <typename List>
    std::iter_value_t<decltype(std::begin(std::declval<const List&>()))> AnyOf(const List& list)
    {
        if (std::empty(list))
            return {};
        return *std::next(std::begin(list), Below(static_cast<int>(std::size(list))));
    }

    /// Three different heroes, as the recruit page deals them. A chosen first hero fills the whole first offer.
    Offer DrawOffer();

private:
    static constexpr int StreamSalt = 0x504C4159;

    Random random;
    std::optional<HeroType> firstHero;
};

} // namespace Keepstone

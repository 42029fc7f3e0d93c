/*
 * Draws distinct heroes for the cards and adds one more on request. Each roll replaces the
 * candidates, raises the generation and makes the offer available again.
 */
#include "UI/Shop/RecruitOffer.h"

#include <algorithm>

namespace Keepstone
{

static_assert(AllHeroTypes.size() > RecruitOffer::RolledCount, "There must be a hero left for the extra choice.");

bool RecruitOffer::Contains(HeroType type) const
{
    return std::ranges::find(candidates, type) != candidates.end();
}

void RecruitOffer::Roll()
{
    // A partial shuffle: each step swaps a random hero from the rest of the array into the next
    // front place. Slots before the index are not drawn again, so the first three cannot repeat.
    auto types = AllHeroTypes;
    for (size_t index = 0; index < RolledCount; ++index)
    {
        const int pick = recruitRandom.Range(static_cast<int>(index), static_cast<int>(types.size()));
        std::swap(types[index], types[static_cast<size_t>(pick)]);
    }
    candidates.assign(types.begin(), types.begin() + RolledCount);
    ++generation;
    consumed = false;
}

void RecruitOffer::Extend()
{
    std::vector<HeroType> others(AllHeroTypes.begin(), AllHeroTypes.end());
    // Removing the heroes on offer leaves a list that the assertion above keeps from being empty.
    std::erase_if(others, [this](HeroType type) { return Contains(type); });
    candidates.push_back(others[static_cast<size_t>(recruitRandom.NextInt(static_cast<int>(others.size())))]);
}

} // namespace Keepstone

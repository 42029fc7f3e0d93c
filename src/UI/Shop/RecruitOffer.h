// The heroes that the recruit cards offer: three different ones, and a fourth for an ad.
// An offer stands until one of its heroes has been recruited, so closing the page is no way to roll again.
#pragma once

#include "Core/Data/HeroTypes.h"
#include "Engine/Base/Random.h"

#include <vector>

namespace Keepstone
{

class RecruitOffer
{
public:
    static constexpr size_t RolledCount = 3;

    explicit RecruitOffer(Random stream) : recruitRandom(stream) {}

    const std::vector<HeroType>& RecruitCandidates() const { return candidates; }
    bool Contains(HeroType type) const;

    /// Counts the rolls, and so tells which offer an ad was requested for.
    int RecruitCandidateGeneration() const { return generation; }

    bool NeedsRoll() const { return candidates.empty() || consumed; }
    void Roll();

    bool CanExtend() const { return !consumed && candidates.size() == RolledCount; }

    /// Adds a hero that is not yet on offer. Requires CanExtend.
    void Extend();
    void Consume() { consumed = true; }

private:
    Random recruitRandom;
    std::vector<HeroType> candidates;
    int generation = 0;
    bool consumed = false;
};

} // namespace Keepstone

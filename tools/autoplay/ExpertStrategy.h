/// A player who knows the game: stands where the most road is in range, raises few heroes high, and starts its
/// artifacts early so that they have time to grow. It follows a build order, and saves up for each step of it. The
/// build order raises a carry first; a poor first hero is soon replaced in that role by a better recruit.
#pragma once

#include "autoplay/PacedStrategy.h"

#include <string_view>
#include <vector>

namespace Keepstone
{

class ExpertStrategy final : public PacedStrategy
{
public:
    /// A step of the build order: have so many heroes, and the last of them at this level and with this artifact.
    struct Goal
    {
        size_t hero; ///< From 0: the carry, then the others in order of deployment.
        int level;
        std::string_view artifact{};
    };

    using PacedStrategy::PacedStrategy;

private:
    void Decide(GameManager& run) override;

    /// Places newly deployed heroes in the order of roles. A better hero takes over a carry that is barely raised.
    void CastRoles(const GameManager& run);
    bool IsMet(const Goal& goal) const;
    Goal NextGoal() const;

    /// Whether the carry is so poor that another hero is recruited before anything else.
    bool WantsBetterCarry() const;
    static void AcquireArtifact(GameManager& run, HeroUnit& hero, std::string_view artifact);
    static void MakeRoom(GameManager& run, HeroUnit& hero);

    std::vector<Handle<HeroUnit>> roles;
};

} // namespace Keepstone

/// A player who knows the game: stands where the most road is in range, raises few heroes high, and starts its
/// artifacts early so that they have time to grow. It follows a build order, and saves up for each step of it.
#pragma once

#include "autoplay/PacedStrategy.h"

#include <string_view>

namespace Keepstone
{

class ExpertStrategy final : public PacedStrategy
{
public:
    /// A step of the build order: have so many heroes, and the last of them at this level and with this artifact.
    struct Goal
    {
        size_t hero; ///< From 0, in order of deployment.
        int level;
        std::string_view artifact{};
    };

    using PacedStrategy::PacedStrategy;

private:
    void Decide(GameManager& run) override;

    static Goal NextGoal(const GameManager& run);
    static void AcquireArtifact(GameManager& run, HeroUnit& hero, std::string_view artifact);
    static void MakeRoom(GameManager& run, HeroUnit& hero);
};

} // namespace Keepstone

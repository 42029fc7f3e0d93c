/*
 * Turns a strategy's name into a new object, and holds the plainest strategy, which recruits when
 * it owns no hero and otherwise gives no command.
 */
#include "autoplay/Strategy.h"

#include "autoplay/CasualStrategy.h"
#include "autoplay/ExpertStrategy.h"
#include "autoplay/RandomStrategy.h"

#include <stdexcept>

namespace Keepstone
{

namespace
{

/// Places one hero well, and then only watches.
class IdleStrategy final : public PacedStrategy
{
public:
    using PacedStrategy::PacedStrategy;

private:
    void Decide(GameManager& run) override
    {
        // Asks the run instead of keeping a flag, so a recruit that brought no hero is tried again
        // at the next decision.
        if (run.OwnedHeroTypes().empty())
            Recruit(run, AnyOffer);
    }
};

} // namespace

std::unique_ptr<Strategy> CreateStrategy(std::string_view name, const StrategySetup& setup)
{
    // Keep these names in step with StrategyNames.
    if (name == "idle")
        return std::make_unique<IdleStrategy>(setup);
    if (name == "casual")
        return std::make_unique<CasualStrategy>(setup);
    if (name == "expert")
        return std::make_unique<ExpertStrategy>(setup);
    if (name == "random")
        return std::make_unique<RandomStrategy>(setup);
    throw std::invalid_argument("there is no strategy called " + std::string(name));
}

} // namespace Keepstone

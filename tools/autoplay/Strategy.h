/// A way of playing a run. A strategy uses only the commands that a player has, and its own random stream.
#pragma once

#include "Core/Data/HeroTypes.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Keepstone
{

class GameManager;

struct StrategySetup
{
    int seed = 1;

    /// Skips the first offer, as a player who retries until this hero is in it.
    std::optional<HeroType> firstHero;
};

class Strategy
{
public:
    virtual ~Strategy() = default;

    /// Called before every frame.
    virtual void Act(GameManager& run) = 0;
};

inline constexpr std::array<std::string_view, 4> StrategyNames{"idle", "casual", "expert", "random"};

/// Throws std::invalid_argument for a name that is not in StrategyNames.
std::unique_ptr<Strategy> CreateStrategy(std::string_view name, const StrategySetup& setup);

} // namespace Keepstone

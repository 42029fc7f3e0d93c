/// Gives any command at any time, legal or not, with any argument that it has ever seen, to shake out faults.
/// It undoes its pauses more often than it makes them, so that the run still comes to an end.
#pragma once

#include "Game/Run/GameManager.h"
#include "autoplay/Dice.h"

namespace Keepstone
{

class RandomStrategy final : public Strategy
{
public:
    explicit RandomStrategy(const StrategySetup& setup) : dice(setup) {}

    void Act(GameManager& run) override;

private:
    void CommandHeroes(GameManager& run);
    void CommandItems(GameManager& run);
    void CommandSynthesis(GameManager& run);
    void CommandPointer(GameManager& run);
    void CommandPace(GameManager& run);

    /// On the screen or a little off it.
    Vec2 AnyScreenPoint();

    /// Owned now, or else the one picked last time, which may be long gone.
    EquippedItemPtr AnyItem(const GameManager& run);

    Dice dice;
    EquippedItemPtr lastItem;
    SynthesisPlanPtr lastQuote;
};

} // namespace Keepstone

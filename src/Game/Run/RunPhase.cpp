/*
 * Gives run phases and defeat reasons their names by using the enum value as an index into a
 * table.
 */
#include "Game/Run/RunPhase.h"

#include <array>

namespace Keepstone
{

std::string_view ToString(RunPhase phase)
{
    // The order must match RunPhase: Combat is 1, MiniBossCombat is 8. A value past the end makes
    // at() throw.
    static constexpr std::array<std::string_view, 9> Names{
        "WaitingForHero", "Combat", "GoldPreparation",     "GoldScoring",    "GoldSettlement",
        "Victory",        "Defeat", "MiniBossPreparation", "MiniBossCombat",
    };
    return Names.at(static_cast<size_t>(phase));
}

std::string_view ToString(RunDefeatReason reason)
{
    static constexpr std::array<std::string_view, 3> Names{"None", "MonsterPressure", "BossTimeLimit"};
    return Names.at(static_cast<size_t>(reason));
}

} // namespace Keepstone

/// Where a run stands, and why a lost one was lost.
#pragma once

#include <string_view>

namespace Keepstone
{

enum class RunPhase
{
    WaitingForHero,
    Combat,
    GoldPreparation,
    GoldScoring,
    GoldSettlement,
    Victory,
    Defeat,
    MiniBossPreparation,
    MiniBossCombat,
};

enum class RunDefeatReason
{
    None,
    MonsterPressure,
    BossTimeLimit,
};

constexpr bool IsGoldPhase(RunPhase phase)
{
    return phase == RunPhase::GoldPreparation || phase == RunPhase::GoldScoring || phase == RunPhase::GoldSettlement;
}

constexpr bool IsMiniBossPhase(RunPhase phase)
{
    return phase == RunPhase::MiniBossPreparation || phase == RunPhase::MiniBossCombat;
}

/// The member's name.
std::string_view ToString(RunPhase phase);
std::string_view ToString(RunDefeatReason reason);

} // namespace Keepstone

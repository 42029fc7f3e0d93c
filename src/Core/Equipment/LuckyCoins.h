// The lucky coins that a killing hero wears: each may win one extra gold, and a kill pays at most one.
#pragma once

#include "Core/Data/EquippedItem.h"

#include <functional>
#include <span>
#include <vector>

namespace Keepstone::EquipmentEconomy
{

inline constexpr double LuckyCoinChance = 0.1;

struct LuckyCoinRollResult
{
    std::vector<InstanceId> InstanceIds; ///< Sorted; the next two lists follow this order.
    std::vector<double> Samples;
    std::vector<bool> Successes;
    InstanceId WinningInstanceId; ///< The first coin that succeeded; empty when none did.

    int GoldDelta() const { return WinningInstanceId.IsEmpty() ? 0 : 1; }

    /// The chance that this many coins had of winning.
    double CombinedChance() const;
};

/// The distinct ids of the worn lucky coins, sorted.
std::vector<InstanceId> SnapshotLuckyCoinInstanceIds(std::span<const EquippedItemPtr> equipment);

/// Draws exactly one sample per coin, also after one has won, so that the stream stays aligned.
/// Throws std::invalid_argument for a missing sample source or an empty or repeated id,
/// and std::out_of_range for a sample outside [0, 1).
LuckyCoinRollResult RollLuckyCoins(std::span<const InstanceId> instanceIds, const std::function<double()>& nextSample);

} // namespace Keepstone::EquipmentEconomy

/*
 * Collects the worn lucky coins as a sorted list of ids, then rolls such a list against samples
 * that the caller supplies. Both steps sort, so the same set of coins draws its samples in the
 * same order, however the equipment was arranged.
 */
#include "Core/Equipment/LuckyCoins.h"

#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/EquipmentEconomy.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Keepstone::EquipmentEconomy
{

double LuckyCoinRollResult::CombinedChance() const
{
    // One minus the chance that every coin misses: two coins give 1 - 0.9 * 0.9 = 0.19, no coins
    // give 0.
    return 1.0 - std::pow(1.0 - LuckyCoinChance, static_cast<double>(InstanceIds.size()));
}

std::vector<InstanceId> SnapshotLuckyCoinInstanceIds(std::span<const EquippedItemPtr> equipment)
{
    std::vector<InstanceId> ids;
    for (const EquippedItemPtr& item : equipment)
    {
        if (!item || !item->Is(EquipmentIds::LuckyCoin))
            continue;
        EnsureIdentity(item);
        ids.push_back(item->instanceId);
    }
    // Equal ids must be neighbours for std::unique to drop them, so the sort comes first.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

LuckyCoinRollResult RollLuckyCoins(std::span<const InstanceId> instanceIds, const std::function<double()>& nextSample)
{
    if (!nextSample)
        throw std::invalid_argument("nextSample: a source of samples is required.");

    LuckyCoinRollResult result;
    result.InstanceIds.assign(instanceIds.begin(), instanceIds.end());
    std::ranges::sort(result.InstanceIds);

    // Sorting put equal ids side by side, so one look back finds every repeat.
    InstanceId previous;
    for (const InstanceId& id : result.InstanceIds)
    {
        if (id.IsEmpty() || id == previous)
            throw std::invalid_argument("instanceIds: Lucky coin IDs must be unique and nonempty.");
        previous = id;

        const double sample = nextSample();
        // Written as a negation so that NaN fails too.
        if (!(sample >= 0.0 && sample < 1.0))
            throw std::out_of_range("nextSample: a sample must lie in [0, 1).");

        const bool success = sample < LuckyCoinChance;
        result.Samples.push_back(sample);
        result.Successes.push_back(success);
        if (success && result.WinningInstanceId.IsEmpty())
            result.WinningInstanceId = id;
    }
    return result;
}

} // namespace Keepstone::EquipmentEconomy

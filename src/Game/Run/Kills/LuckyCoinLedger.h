/// Pays the extra gold of lucky coins, and accounts for it: every death is settled exactly once and published as an
/// observation that says why it paid or did not. Each worn coin takes one draw, so a run can be audited from its seed.
#pragma once

#include "Engine/Base/Random.h"
#include "Game/Run/EquipmentEconomyObservation.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Keepstone
{

class EnemyUnit;
class RunWorld;

/// A death as it stood before anything reacted to it.
struct EquipmentEconomyDeathSnapshot
{
    int EnemyId = 0;
    int WaveNumber = 0;
    Keepstone::EnemyType EnemyType = Keepstone::EnemyType::Grunt;
    CombatDamageSource Source;
    std::vector<InstanceId> InstanceIds;    ///< The killer's coins.
    std::optional<std::string_view> Reason; ///< Why the death is not eligible.
};

class LuckyCoinLedger
{
public:
    explicit LuckyCoinLedger(RunWorld& runWorld) : world(runWorld) {}

    /// Restarts the stream and the accounts.
    void Seed(int runSeed);

    EquipmentEconomyDeathSnapshot Capture(const EnemyUnit& enemy, const CombatDamageSource& source);
    void Settle(const EquipmentEconomyDeathSnapshot& death);

    int GoldEarned() const { return luckyCoinGoldEarned; }
    int EligibleDeaths() const { return luckyCoinEligibleDeaths; }
    int RollCount() const { return luckyCoinRollCount; }

private:
    std::optional<std::string_view> FindIneligibility(const EnemyUnit& enemy, const CombatDamageSource& source) const;

    /// Returns the outcome code.
    std::string_view Roll(const std::vector<InstanceId>& coins, EquipmentEconomyObservation& observation);
    void LogRolls(const EquipmentEconomyObservation& observation) const;

    RunWorld& world;
    std::optional<Random> luckyCoinRandom;
    std::unordered_set<int> equipmentEconomySettledDeaths;
    int equipmentEconomySeed = 0;
    int luckyCoinGoldEarned = 0;
    int luckyCoinEligibleDeaths = 0;
    int luckyCoinRollCount = 0;
};

} // namespace Keepstone

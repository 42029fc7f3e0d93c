/// The audit record of one enemy death in the lucky-coin economy. Every death yields exactly one, eligible or not.
#pragma once

#include "Core/Data/EnemyType.h"
#include "Core/Equipment/LuckyCoins.h"
#include "Game/Combat/CombatDamageSource.h"

#include <optional>
#include <string_view>

namespace Keepstone
{

struct EquipmentEconomyObservation
{
    static constexpr std::string_view LedgerCategory = "lucky_coin_gold";

    int RunSeed = 0;
    int EnemyId = 0; ///< The enemy's stable spawn id.
    int SourceWaveNumber = 0;
    int GoldBefore = 0;
    int GoldAfter = 0;
    Keepstone::EnemyType EnemyType = Keepstone::EnemyType::Grunt;
    CombatDamageSource Source; ///< The killing blow.
    bool EligibleDeath = false;
    std::string_view Reason; ///< The outcome code, a literal such as "awarded".
    std::optional<EquipmentEconomy::LuckyCoinRollResult> Rolls;

    int ExtraGold() const { return GoldAfter - GoldBefore; }
};

} // namespace Keepstone

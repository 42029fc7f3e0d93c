/*
 * Settles the lucky coins of a death in two halves. Capture runs first, claims the spawn id, and
 * notes either the killer's coins or the reason for refusing them. Settle later turns that
 * snapshot into an observation, rolling and paying only when no reason was noted, and raises it in
 * both cases. The totals cover the time since the last Seed, which also creates the random stream
 * that the rolls need.
 */
#include "Game/Run/Kills/LuckyCoinLedger.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/Kills/LootDrops.h"
#include "Game/Run/RunWorld.h"

namespace Keepstone
{

namespace
{

/// Sets this stream apart from the others of the same run seed: "LUCK".
constexpr int StreamSalt = 0x4C55434B;

// A kind without a text counts as unknown and is refused together with system damage.
bool IsDealtByHero(CombatDamageKind kind)
{
    return kind != CombatDamageKind::System && !ToString(kind).empty();
}

template <typename List, typename ToText>
std::string JoinWithCommas(const List& list, ToText toText)
{
    std::string text;
    for (const auto& element : list)
    {
        if (!text.empty())
            text += ',';
        text += toText(element);
    }
    return text;
}

} // namespace

void LuckyCoinLedger::Seed(int runSeed)
{
    equipmentEconomySeed = runSeed;
    // The stream does not exist until this point, and Roll answers with a reason code instead of
    // drawing from it.
    luckyCoinRandom = Random(runSeed ^ StreamSalt);
    // Forgetting the settled ids lets the same spawn ids count again after a restart.
    equipmentEconomySettledDeaths.clear();
    luckyCoinGoldEarned = luckyCoinEligibleDeaths = luckyCoinRollCount = 0;
}

EquipmentEconomyDeathSnapshot LuckyCoinLedger::Capture(const EnemyUnit& enemy, const CombatDamageSource& source)
{
    EquipmentEconomyDeathSnapshot death;
    death.EnemyId = enemy.stableSpawnId;
    death.WaveNumber = enemy.sourceWaveNumber;
    death.EnemyType = enemy.def ? enemy.def->enemyType : EnemyType::Grunt;
    death.Source = source;

    // The insertion tests and claims the id in one step: 7 is new the first time and a duplicate
    // the second. Ids of 0 or below are never stored and always count as unknown. An ineligible
    // death claims its id too.
    const bool isNew = death.EnemyId > 0 && equipmentEconomySettledDeaths.insert(death.EnemyId).second;
    death.Reason = isNew ? FindIneligibility(enemy, source) : "unknown_or_duplicate_death";
    if (!death.Reason)
        death.InstanceIds = EquipmentEconomy::SnapshotLuckyCoinInstanceIds(source.Hero->equipment);
    return death;
}

void LuckyCoinLedger::Settle(const EquipmentEconomyDeathSnapshot& death)
{
    EquipmentEconomyObservation observation;
    observation.RunSeed = equipmentEconomySeed;
    observation.EnemyId = death.EnemyId;
    observation.SourceWaveNumber = death.WaveNumber;
    observation.EnemyType = death.EnemyType;
    observation.Source = death.Source;
    observation.EligibleDeath = !death.Reason;
    // Has to be read before Roll, which pays the winnings. Roll also fills in the rolls of this
    // same observation.
    observation.GoldBefore = world.treasury.Gold();
    observation.Reason = death.Reason ? *death.Reason : Roll(death.InstanceIds, observation);
    observation.GoldAfter = world.treasury.Gold();

    world.manager.EquipmentEconomyResolved.Raise(observation);
    if (observation.Rolls)
        LogRolls(observation);
}

std::optional<std::string_view> LuckyCoinLedger::FindIneligibility(const EnemyUnit& enemy,
                                                                   const CombatDamageSource& source) const
{
    // The order of the checks decides which reason is reported when several apply: a summoned
    // enemy killed by system damage is put down to its spawn if that check refuses it.
    if (!EquipmentLootConfig::IsEligibleFiniteMainWave(GetEquipmentLootContext(enemy)))
        return "excluded_spawn_provenance";
    // The enemy must really be out of health, and enemy, source and world must all agree on combat
    // context 0.
    if (enemy.currentHp > 0.0f || enemy.CombatContextId != 0 || source.ContextId != 0 ||
        !world.IsCombatContextActive(0))
        return "invalid_death_context";
    if (!IsDealtByHero(source.Kind))
        return "system_or_unknown_damage";

    const HeroUnit* killer = world.heroes.FindDealer(source);
    if (killer == nullptr || !killer->IsActiveAndEnabled())
        return "unknown_or_inactive_owner";
    return std::nullopt;
}

std::string_view LuckyCoinLedger::Roll(const std::vector<InstanceId>& coins, EquipmentEconomyObservation& observation)
{
    // Counted before the coins are looked at, so a killer without one still raises the eligible
    // deaths but not the rolls.
    ++luckyCoinEligibleDeaths;
    if (coins.empty())
        return "no_lucky_coin";
    if (!luckyCoinRandom)
        return "economy_rng_not_initialized";

    observation.Rolls = EquipmentEconomy::RollLuckyCoins(coins, [this] { return luckyCoinRandom->NextDouble(); });
    const int won = observation.Rolls->GoldDelta();
    // Counts coins and not deaths: three coins add 3 here, while the eligible deaths rise by 1.
    luckyCoinRollCount += static_cast<int>(coins.size());
    luckyCoinGoldEarned += won;
    world.treasury.Earn(won);
    return won > 0 ? "awarded" : "all_rolls_failed";
}

void LuckyCoinLedger::LogRolls(const EquipmentEconomyObservation& observation) const
{
    // The caller has made sure that there are rolls to read.
    const EquipmentEconomy::LuckyCoinRollResult& rolls = *observation.Rolls;
    Log::Info("[EquipmentEconomy] category={}; seed={}; spawn={}; wave={}; hero={}; kind={}; p={}; combined={}; "
              "ids={}; samples={}; successes={}; winner={}; extra={}; total={}; reason={}",
              EquipmentEconomyObservation::LedgerCategory, observation.RunSeed, observation.EnemyId,
              observation.SourceWaveNumber, observation.Source.HeroId, ToString(observation.Source.Kind),
              Format::Shortest(EquipmentEconomy::LuckyCoinChance), Format::Shortest(rolls.CombinedChance()),
              JoinWithCommas(rolls.InstanceIds, [](const InstanceId& id) { return id.View(); }),
              JoinWithCommas(rolls.Samples, [](double sample) { return Format::Shortest(sample); }),
              JoinWithCommas(rolls.Successes, [](bool success) { return success ? '1' : '0'; }),
              rolls.WinningInstanceId.IsEmpty() ? "none" : rolls.WinningInstanceId.View(), observation.ExtraGold(),
              luckyCoinGoldEarned, observation.Reason);
}

} // namespace Keepstone

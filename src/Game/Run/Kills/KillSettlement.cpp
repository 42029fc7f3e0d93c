/*
 * Carries one enemy death through its consequences in a fixed order: snapshot, removal, growth,
 * gold, event, lucky coins, loot, records, and last the end of a boss stage or of the run.
 * Membership in the enemy list is what marks a death as still open, so the removal comes early.
 */
#include "Game/Run/Kills/KillSettlement.h"

#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/Items/ArtifactGrowth.h"
#include "Game/Run/RunEnding.h"
#include "Game/Run/RunWorld.h"
#include "Game/Run/Waves/FinalWaveMetrics.h"
#include "Game/Run/Waves/MiniBossStage.h"

#include <fmt/core.h>

namespace Keepstone
{

namespace
{

/// So many kills within the window earn a toast, and then none for the cooldown.
constexpr size_t StreakKills = 6;
constexpr float StreakWindow = 5.0f;
constexpr float StreakCooldown = 10.0f;

} // namespace

void KillSettlement::Settle(EnemyUnit& enemy, const CombatDamageSource& lethalSource)
{
    if (enemy.isGoldTarget || !world.enemies.Contains(&enemy))
        return;

    // Taken before the removal, the growth award and the event, so their effects cannot change who
    // qualifies or which coins count.
    const EquipmentEconomyDeathSnapshot death = luckyCoins.Capture(enemy, lethalSource);
    world.enemies.Remove(enemy);
    growth.AwardKill(enemy, lethalSource);

    // Cleared before the payment and the event, so listeners see a reward of 0 as well.
    if (enemy.IsSummoned())
        enemy.goldReward = 0;
    world.treasury.Earn(enemy.goldReward);
    world.manager.EnemyKilled.Raise(enemy);

    luckyCoins.Settle(death);
    if (!enemy.isBoss)
        TrackHarvestStreak();
    loot.TryDrop(enemy);

    if (world.growthTrialTelemetry)
        world.growthTrialTelemetry->RecordKill(enemy);
    if (enemy.isFinalWaveReinforcement)
        metrics.RecordReinforcementKill(enemy);

    if (enemy.IsMiniBoss())
        miniBossStage.OnDefeated(enemy);
    else if (enemy.isBoss)
        ending.Victory(enemy);
}

void KillSettlement::TrackHarvestStreak()
{
    const float now = world.state.elapsed;
    harvestKills.push_back(now);
    // The list cannot run empty here, because the time just added is never older than the window.
    // At 12.0 seconds, kills before 7.0 are dropped.
    while (harvestKills.front() < now - StreakWindow)
        harvestKills.pop_front();

    if (harvestKills.size() >= StreakKills && now >= nextHarvestFeedbackAt)
    {
        world.toast.Show(fmt::format("连续收割 {} 个敌人", harvestKills.size()));
        // The kill times stay in the list. After a toast at 12.0, the next can come at 22.0 at the
        // earliest.
        nextHarvestFeedbackAt = now + StreakCooldown;
    }
}

} // namespace Keepstone

/*
 * Adds experience to artifacts along two paths, the kills of their wearer and a claimed ad reward.
 * Both go through the local AddExperience, which measures what an item really took, and then tell
 * listeners about the gain when a hero wears the item. A gained level also brings new stats for
 * the wearer and refreshed auras. On the ad path the reward amount and the ownership test feed
 * CanGrantAdExperience, which TryGrantAdExperience asks again before it changes anything.
 */
#include "Game/Run/Items/ArtifactGrowth.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Core/Equipment/EquipmentEconomy.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/Army/EquipmentAuras.h"
#include "Game/Run/GameManager.h"
#include "Game/Run/RunWorld.h"

#include <fmt/core.h>

namespace Keepstone
{

namespace
{

struct KillExperience
{
    EnemyType type;
    int amount;
};

constexpr KillExperience KillExperiences[] = {
    {EnemyType::Grunt, 1}, {EnemyType::Runner, 1},  {EnemyType::Tank, 2},   {EnemyType::Elite, 5},
    {EnemyType::Boss, 20}, {EnemyType::Drummer, 1}, {EnemyType::Shaman, 1}, {EnemyType::Warlord, 5},
};

struct Gain
{
    int experience;
    bool levelled;
};

// The gain is the difference in the item's own total, not the requested amount, so listeners and
// the ad toast report what the rules really added.
Gain AddExperience(const EquippedItemPtr& item, int amount)
{
    const int before = item->artifactExperience;
    const bool levelled = ArtifactEquipmentRules::AddExperience(item, amount);
    return {item->artifactExperience - before, levelled};
}

} // namespace

int ArtifactGrowth::GetArtifactKillExperience(const EnemyUnit& enemy)
{
    if (!enemy.def || enemy.isGoldTarget || enemy.IsSummoned() || enemy.suppressArtifactExperience ||
        enemy.isTrainingTarget || enemy.isInfiniteSpawn)
        return 0;
    if (enemy.sourceWaveNumber <= 0 && !enemy.isFinalWaveReinforcement)
        return 0;

    // A type without a row in the table is worth 0, so a new enemy type yields nothing until it
    // gets one.
    const auto* entry = std::ranges::find(KillExperiences, enemy.def->enemyType, &KillExperience::type);
    return entry != std::end(KillExperiences) ? entry->amount : 0;
}

void ArtifactGrowth::AwardKill(const EnemyUnit& enemy, const CombatDamageSource& lethalSource)
{
    const int amount = GetArtifactKillExperience(enemy);
    HeroUnit* hero = world.heroes.FindDealer(lethalSource);
    if (amount <= 0 || hero == nullptr || lethalSource.Kind == CombatDamageKind::System || lethalSource.ContextId != 0)
        return;

    // The list leaves its member while listeners run, in case one of them causes another kill.
    ItemList items = std::move(sortedEquipment);
    EquipmentEconomy::SortByIdentity(hero->equipment, items);
    EquippedItemPtr lastLevelled;
    for (const EquippedItemPtr& item : items)
    {
        const Gain gain = AddExperience(item, amount);
        // Listeners run before the wearer's stats are recalculated below, and an item that took
        // nothing raises no event.
        if (gain.experience != 0)
            world.manager.ArtifactExperienceGained.Raise(*hero, item, gain.experience, world.state.currentWaveNumber);
        if (gain.levelled)
            lastLevelled = item;
    }
    items.clear();
    sortedEquipment = std::move(items);

    // One recalculation covers all the items that levelled, and the toast names only the last of
    // them.
    if (!lastLevelled)
        return;
    hero->RecalculateStats();
    auras.Refresh();
    world.toast.Show(fmt::format("{} · 神器 Lv.{}", lastLevelled->definition->equipmentName, lastLevelled->level));
}

int ArtifactGrowth::AdReward() const
{
    return std::max(world.settings.artifactAdExperienceReward, 0);
}

bool ArtifactGrowth::OwnsAdTarget(const EquippedItemPtr& item) const
{
    return ArtifactEquipmentRules::IsArtifact(item) &&
           (world.inventory.Contains(item) || world.inventory.FindOwnerOf(item) != nullptr);
}

bool ArtifactGrowth::CanGrantAdExperience(const EquippedItemPtr& item) const
{
    // Ownership is tested before the item is read: a null item is never owned, so the chain ends
    // there.
    return !world.state.GameOver() && AdReward() > 0 && OwnsAdTarget(item) && !item->rewardedExperienceClaimed &&
           item->artifactExperience < ArtifactEquipmentRules::MaxExperience;
}

bool ArtifactGrowth::TryGrantAdExperience(const EquippedItemPtr& item)
{
    if (!CanGrantAdExperience(item))
        return false;

    const Gain gain = AddExperience(item, AdReward());
    // The claim is marked before the event is raised, so a listener that asks for the same reward
    // again is refused.
    item->rewardedExperienceClaimed = true;
    if (HeroUnit* wearer = world.inventory.FindOwnerOf(item))
    {
        if (gain.levelled)
            wearer->RecalculateStats();
        world.manager.ArtifactExperienceGained.Raise(*wearer, item, gain.experience, world.state.currentWaveNumber);
    }
    if (gain.levelled)
        auras.Refresh();
    world.toast.Show(fmt::format("{} · 经验 +{}", item->definition->equipmentName, gain.experience));
    return true;
}

} // namespace Keepstone

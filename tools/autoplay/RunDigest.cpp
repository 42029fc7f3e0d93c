/*
 * Chains a run's state into one 64-bit hash. Each value is XORed into the hash, which then seeds a
 * generator whose next output becomes the new hash, so the order of the values counts as well as
 * the values. Fold walks the figures, the inventory, the heroes with what they wear and the
 * enemies, in the order in which the run lists them.
 */
#include "autoplay/RunDigest.h"

#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Run/GameManager.h"

#include <bit>

namespace Keepstone
{

/// Every value is 32 bits wide, and counts by its bits.
template <typename... Values>
void RunDigest::Mix(Values... values)
{
    ((hash = Random(static_cast<int64_t>(hash ^ std::bit_cast<uint32_t>(values))).NextBits()), ...);
}

void RunDigest::Fold(const GameManager& run)
{
    Mix(run.Gold(), run.Elapsed(), run.Phase(), run.CurrentWaveNumber(), run.TeamEffectiveDamage(),
        run.GoldStageEffectiveDamage());
    for (const EquippedItemPtr& item : run.ItemInventory())
        FoldItem(*item);

    for (const Handle<HeroUnit>& hero : run.Heroes())
    {
        const Vec3 position = hero->Position();
        Mix(hero->def->heroType, position.x, position.y, hero->level, hero->currentMana, hero->stats->damage);
        for (const EquippedItemPtr& item : hero->equipment)
            FoldItem(*item);
    }

    for (const Handle<EnemyUnit>& enemy : run.Enemies())
    {
        const Vec3 position = enemy->Position();
        Mix(enemy->stableSpawnId, enemy->routeIndex, position.x, position.y, enemy->currentHp);
    }
}

void RunDigest::FoldItem(const EquippedItem& item)
{
    // The id enters as a 32-bit hash, since Mix cannot take a string.
    Mix(HashString(item.definition->equipmentId), item.artifactExperience);
}

} // namespace Keepstone

/*
 * Keeps the enemies that are in play. Create builds the scene object, places it on a route and
 * lists it; Remove takes it off the list, and Dismiss also destroys its object. The ordered list
 * serves for sums and loops, the set for quick membership tests, and both must change together.
 * Pressure is added up anew on each call, so no running total can go stale.
 */
#include "Game/Run/Waves/EnemyRoster.h"

#include "Art/ArtAssets.h"
#include "Engine/Base/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Run/RunState.h"
#include "Map/Battlefield.h"

namespace Keepstone
{

namespace
{

constexpr int SortingOrder = 8;

/// A missing sprite is told of once for each kind of enemy: there are thousands of spawns in a run.
Asset<Sprite> LoadSprite(const EnemyDefinition& definition, std::set<std::string, std::less<>>& missing)
{
    // Name and path together form the key, with a line break between them so that two different
    // pairs do not run into the same text.
    const std::string kind = definition.enemyName + '\n' + definition.spriteResource;
    // A kind known to be missing is not loaded again, and its enemies go without a sprite.
    if (missing.contains(kind))
        return nullptr;
    Asset<Sprite> sprite = definition.spriteResource.empty() ? ArtAssets::GetEnemySprite(definition.enemyType)
                                                             : LoadAsset<Sprite>(definition.spriteResource);
    if (!sprite)
    {
        Log::Error("[EnemyArt] Missing sprite for {}: {}", definition.enemyName, definition.spriteResource);
        missing.insert(kind);
    }
    return sprite;
}

template <typename Filter>
int SumPressure(const EnemyRoster::List& enemies, Filter counts)
{
    int sum = 0;
    for (const Handle<EnemyUnit>& handle : enemies)
    {
        // Handles whose enemy is gone are skipped, and the sum stops at the limit of int instead
        // of wrapping.
        if (const EnemyUnit* enemy = handle.Get(); enemy != nullptr && counts(*enemy))
            sum = SaturatingAdd(sum, enemy->GetPressureValue());
    }
    return sum;
}

} // namespace

bool EnemyRoster::Contains(const EnemyUnit* enemy) const
{
    return enemy != nullptr && listed.contains(enemy);
}

EnemyUnit& EnemyRoster::Create(const EnemyDefinitionPtr& definition, int routeIndex, bool goldTarget)
{
    // An index out of range moves to the nearest route: with 3 routes, -1 becomes 0 and 5 becomes
    // 2. At least one route must exist.
    routeIndex = Clamp(routeIndex, 0, battlefield.RouteCount() - 1);
    const RoutePoints& route = battlefield.BattlePaths().at(static_cast<size_t>(routeIndex));

    SceneObject& object = SceneObject::Create(definition->enemyName);
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
    renderer.sortingOrder = SortingOrder;
    renderer.sprite = LoadSprite(*definition, missingSprites);

    EnemyUnit& enemy = object.Add<EnemyUnit>();
    enemy.isGoldTarget = goldTarget;
    object.Add<BoxCollider>().isTrigger = true;
    // The id goes up with each creation, so no two enemies of this roster share one.
    enemy.Initialize(definition, battlefield.SpawnPoint(), battlefield.EntryJunction(), route, nextStableSpawnId++,
                     routeIndex);
    // Ties the enemy to the combat context that is active at its creation.
    enemy.CombatContextId = state.activeCombatContextId;

    enemies.emplace_back(enemy);
    listed.insert(enemy);
    return enemy;
}

void EnemyRoster::Remove(EnemyUnit& enemy)
{
    listed.erase(enemy);
    std::erase(enemies, Handle(enemy));
}

void EnemyRoster::Dismiss(EnemyUnit& enemy)
{
    // Off the list first, while the reference is still certain to be valid.
    Remove(enemy);
    enemy.Object().Destroy();
}

void EnemyRoster::DismissBossSummons()
{
    // Loops over a copy, because Dismiss erases from the list and would invalidate the iterators
    // of a loop over the original.
    for (const Handle<EnemyUnit>& enemy : List(enemies))
    {
        if (enemy && enemy->isBossSummon)
            Dismiss(*enemy);
    }
}

int EnemyRoster::Pressure() const
{
    return SumPressure(enemies, [](const EnemyUnit&) { return true; });
}

int EnemyRoster::PressureBornBefore(int waveNumber) const
{
    // The wave itself is left out: for wave 5, enemies from waves up to 4 count.
    return SumPressure(enemies, [waveNumber](const EnemyUnit& enemy) { return enemy.sourceWaveNumber < waveNumber; });
}

EnemyUnit* EnemyRoster::ActiveBoss() const
{
    return activeBoss.Get();
}

void EnemyRoster::SetActiveBoss(EnemyUnit& boss)
{
    // The handle tells which boss is active, while the flag records that one has come and is
    // lowered here by ResetBoss.
    activeBoss = boss;
    bossSpawned = true;
}

void EnemyRoster::ResetBoss()
{
    ForgetBoss();
    bossSpawned = false;
}

} // namespace Keepstone

/// The enemies on the map, in spawn order, and the pressure that they exert.
#pragma once

#include "Core/Data/EnemyDefinition.h"
#include "Engine/Base/Handle.h"

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace Keepstone
{

class Battlefield;
class EnemyUnit;
struct RunState;

class EnemyRoster
{
public:
    using List = std::vector<Handle<EnemyUnit>>;

    EnemyRoster(const Battlefield& map, const RunState& runState) : battlefield(map), state(runState) {}

    const List& All() const { return enemies; }
    bool Contains(const EnemyUnit* enemy) const;

    /// Puts a new unit on the spawn point, with the next spawn id. The route index is clamped to the map's routes.
    EnemyUnit& Create(const EnemyDefinitionPtr& definition, int routeIndex, bool goldTarget = false);

    /// Takes a dead enemy off the list.
    void Remove(EnemyUnit& enemy);

    /// Removes an enemy and destroys it, without a death.
    void Dismiss(EnemyUnit& enemy);
    void DismissBossSummons();

    /// Both sums saturate.
    int Pressure() const;
    int PressureBornBefore(int waveNumber) const;

    /// The boss whose death wins the run; never the mini boss.
    EnemyUnit* ActiveBoss() const;
    bool BossSpawned() const { return bossSpawned; }
    void SetActiveBoss(EnemyUnit& boss);
    void ForgetBoss() { activeBoss = {}; }

    /// As if no boss had come yet.
    void ResetBoss();

private:
    const Battlefield& battlefield;
    const RunState& state;

    List enemies;
    std::unordered_set<Handle<const EnemyUnit>> listed; ///< The same enemies: combat asks about them at every hit.
    std::set<std::string, std::less<>> missingSprites;  ///< Kinds of enemy, told of once in a run.
    Handle<EnemyUnit> activeBoss;
    bool bossSpawned = false;
    int nextStableSpawnId = 1;
};

} // namespace Keepstone

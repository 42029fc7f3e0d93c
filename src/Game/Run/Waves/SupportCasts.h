/// The run's part in the abilities of drummers, shamans and warlords: it makes the warlord's summons, within their
/// limits, and has every cast drawn. The enemy itself decides when to cast.
#pragma once

#include <memory>
#include <vector>

namespace Keepstone
{

class ArtifactVisuals;
class EnemySpawner;
class EnemyUnit;
class RunWorld;

class SupportCasts
{
public:
    SupportCasts(RunWorld& runWorld, EnemySpawner& enemySpawner);
    ~SupportCasts();

    /// Returns how many grunts the cast made. A warlord cannot cast again from inside its own cast.
    int SpawnSummons(EnemyUnit& summoner);

    void ShowEffect(const EnemyUnit& source, const EnemyUnit& target);
    void TickVisuals();
    void ClearVisuals();

private:
    bool MayCast(const EnemyUnit& summoner) const;
    bool IsAbleToAct(const EnemyUnit& summoner) const;
    bool HasRoomForSummon(const EnemyUnit& summoner) const;
    void SpawnSummon(const EnemyUnit& summoner, int ordinal);

    RunWorld& world;
    EnemySpawner& spawner;
    std::unique_ptr<ArtifactVisuals> enemySupportVisuals;
    std::vector<int> supportSummonTransactions; ///< The spawn ids of the warlords in mid-cast.
};

} // namespace Keepstone

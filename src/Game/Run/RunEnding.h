/// The ways in which a run ends, and the cleanup that they share. The first ending stands; later ones are ignored.
#pragma once

#include "Game/Run/RunPhase.h"

#include <string_view>

namespace Keepstone
{

class EnemyUnit;
class EquipmentAuras;
class FinalWave;
class RunWorld;
class SupportCasts;

class RunEnding
{
public:
    RunEnding(RunWorld& runWorld, EquipmentAuras& equipmentAuras, SupportCasts& enemySupport, FinalWave& bossWave)
        : world(runWorld), auras(equipmentAuras), supportCasts(enemySupport), finalWave(bossWave)
    {
    }

    /// Loses the run when the monster pressure has reached its limit.
    void CheckFailure();

    void Defeat(RunDefeatReason reason);

    /// The final boss has been killed. Its summons leave with it.
    void Victory(const EnemyUnit& boss);

    /// Stops effects and auras, has the trial write its report, and gives time its normal speed back.
    void WindDown(std::string_view reason);

private:
    RunWorld& world;
    EquipmentAuras& auras;
    SupportCasts& supportCasts;
    FinalWave& finalWave;
};

} // namespace Keepstone

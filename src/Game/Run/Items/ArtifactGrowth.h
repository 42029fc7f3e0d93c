/// The two sources of artifact experience: the wearer's kills, and one rewarded ad for each artifact.
#pragma once

#include "Core/Data/EquippedItem.h"

namespace Keepstone
{

class EnemyUnit;
class EquipmentAuras;
class RunWorld;
struct CombatDamageSource;

class ArtifactGrowth
{
public:
    ArtifactGrowth(RunWorld& runWorld, EquipmentAuras& equipmentAuras) : world(runWorld), auras(equipmentAuras) {}

    /// 0 for whatever could be farmed without end: summons, coins, and enemies that belong to no wave.
    static int GetArtifactKillExperience(const EnemyUnit& enemy);

    /// Every artifact that the killer wears gains the full amount, in the order of their ids.
    void AwardKill(const EnemyUnit& enemy, const CombatDamageSource& lethalSource);

    int AdReward() const;
    bool OwnsAdTarget(const EquippedItemPtr& item) const;
    bool CanGrantAdExperience(const EquippedItemPtr& item) const;
    bool TryGrantAdExperience(const EquippedItemPtr& item);

private:
    RunWorld& world;
    EquipmentAuras& auras;
    ItemList sortedEquipment; ///< Kept between kills for its storage.
};

} // namespace Keepstone

/// Keeps the heroes' aura bonuses, and the rings that show them, in step with who stands where and wears what.
#pragma once

#include "Game/Run/Army/AuraSpread.h"

#include <vector>

namespace Keepstone
{

class RunWorld;

class EquipmentAuras
{
public:
    explicit EquipmentAuras(RunWorld& runWorld) : world(runWorld) {}

    /// Runs every frame and after every change of deployment or loadout. It recomputes only when something has changed,
    /// and allocates nothing otherwise. A hero's second aura artifact goes back to the inventory.
    /// A refresh from inside a refresh is ignored, and one after the run clears.
    void Refresh();

    /// Describes every ring to the presenter.
    void SyncVisuals();

    /// Takes every bonus and ring away.
    void Clear();

    int RecipientCount(const HeroUnit* source) const;

private:
    bool IsRunLive() const;
    bool NormalizeLoadouts();
    bool RestoreAuraDefinitions() const;
    void CaptureCurrent();
    void Commit();
    void RecalculateAllHeroes() const;

    RunWorld& world;
    std::vector<EquipmentAuraState> equipmentAuraPrevious; ///< What the heroes have been given.
    std::vector<EquipmentAuraState> equipmentAuraCurrent;  ///< What a refresh has just found.
    bool refreshingEquipmentAuras = false;
};

} // namespace Keepstone

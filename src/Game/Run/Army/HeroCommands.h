/// What the player can do with heroes: recruit, deploy, upgrade and sell them.
#pragma once

#include "Core/Data/HeroDefinition.h"

namespace Keepstone
{

class EquipmentAuras;
class HeroUnit;
class RunWorld;
class TowerSlot;

class HeroCommands
{
public:
    HeroCommands(RunWorld& runWorld, EquipmentAuras& equipmentAuras) : world(runWorld), auras(equipmentAuras) {}

    /// Free while the player owns no hero.
    int RecruitCost() const;

    /// The recruit waits in the tray until it is placed, and is never refunded there.
    void Buy(HeroType type);

    /// Deploys and selects the first waiting hero of the type. Does nothing without one, or without a free slot.
    void PlacePending(TowerSlot* slot, HeroType type);
    void PlaceFirstPending(TowerSlot* slot);

    /// Puts a hero on a free slot, whether it was recruited or not.
    HeroUnit& Deploy(const HeroDefinitionPtr& definition, TowerSlot& slot);

    /// -1 without a selected hero, and at its highest level.
    int SelectedUpgradeCost() const;
    void UpgradeSelected();

    /// Four fifths of what the hero and its upgrades cost. 0 for no hero.
    static int SellValue(const HeroUnit* hero);

    /// What the hero wears goes back to the inventory. False without a selected hero.
    bool SellSelected();

private:
    RunWorld& world;
    EquipmentAuras& auras;
};

} // namespace Keepstone

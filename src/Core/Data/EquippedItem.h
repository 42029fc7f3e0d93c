// One owned item, in the inventory or worn by a hero. Make them through EquipmentEconomy, which keeps the accounts.
#pragma once

#include "Core/Data/EquipmentDefinition.h"
#include "Core/Data/InstanceId.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Keepstone
{

struct EquippedItem
{
    EquipmentDefinitionPtr definition;
    int level = 1; ///< Above 1 only for artifacts.
    int artifactExperience = 0;
    bool rewardedExperienceClaimed = false;
    InstanceId instanceId;
    int purchasePrice = 0;    ///< 0 for dropped and synthesized items.
    int upgradeBaseCost = -1; ///< The base material cost; -1 for an item that the economy did not create.
    int actualInvested = 0;   ///< Gold really spent on it, its materials and their fees.

    /// Whether this is an item of the given kind.
    bool Is(std::string_view equipmentId) const { return definition && definition->equipmentId == equipmentId; }
};

using EquippedItemPtr = std::shared_ptr<EquippedItem>;
using ItemList = std::vector<EquippedItemPtr>;

/// A holder of one definition, for a loadout that names kinds rather than owned items.
struct HeroEquipment
{
    EquipmentDefinitionPtr definition;
};

} // namespace Keepstone

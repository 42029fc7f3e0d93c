/// Who receives which aura. A carrier strengthens itself and its nearest teammates in reach.
/// Auras of one kind do not add up: a hero keeps the strongest of each kind.
#pragma once

#include "Core/Equipment/EquipmentAuraRules.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"

#include <span>

namespace Keepstone
{

class HeroUnit;

struct EquipmentAuraState
{
    Handle<HeroUnit> hero;
    Vec3 position{};
    int stableId = 0; ///< The lower one wins between equally near heroes.
    int hornStage = EquipmentAuraRules::NoStage;
    int bannerStage = EquipmentAuraRules::NoStage;

    /// The bonuses that the hero receives, as fractions.
    float speed = 0.0f;
    float skill = 0.0f;

    /// How many other heroes receive this one's aura.
    int otherRecipientCount = 0;

    /// Whether the two would spread alike. What they receive is not compared.
    bool SameSourceState(const EquipmentAuraState& other) const
    {
        return hero == other.hero && position == other.position && stableId == other.stableId &&
               hornStage == other.hornStage && bannerStage == other.bannerStage;
    }
};

/// Fills in the bonuses and the counts, which must start at zero.
void SpreadAuras(std::span<EquipmentAuraState> states);

} // namespace Keepstone

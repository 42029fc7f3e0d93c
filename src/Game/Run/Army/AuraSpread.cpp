/*
 * Lets each carrier with a positive strength pick its nearest teammates, add itself and raise
 * their bonuses to at least its own. Because bonuses are merged with max, the order of the
 * carriers does not change the result.
 */
#include "Game/Run/Army/AuraSpread.h"

#include <vector>

namespace Keepstone
{

namespace
{

std::vector<EquipmentAuraState*> FindRecipients(const EquipmentAuraState& source, std::span<EquipmentAuraState> states)
{
    using namespace EquipmentAuraRules;
    // Squared, so it is compared with Radius * Radius and needs no root.
    const auto distance = [&source](const EquipmentAuraState& other) {
        return LengthSquared(Vec2(other.position - source.position));
    };

    std::vector<EquipmentAuraState*> recipients;
    for (EquipmentAuraState& other : states)
    {
        if (&other != &source && distance(other) <= Radius * Radius)
            recipients.push_back(&other);
    }
    // Squared distances 4, 1 and 4 with ids 7, 9 and 3 give the order 9, 3, 7.
    std::ranges::sort(recipients, {},
                      [&](const EquipmentAuraState* other) { return std::pair(distance(*other), other->stableId); });
    // The min keeps resize from growing a short list with null pointers.
    recipients.resize(std::min<size_t>(recipients.size(), MaxOtherTargets));
    return recipients;
}

} // namespace

void SpreadAuras(std::span<EquipmentAuraState> states)
{
    for (EquipmentAuraState& source : states)
    {
        const float speed = EquipmentAuraRules::GetStrength(EquipmentAuraRules::WarHornId, source.hornStage);
        const float skill = EquipmentAuraRules::GetStrength(EquipmentAuraRules::ArcaneBannerId, source.bannerStage);
        if (speed <= 0.0f && skill <= 0.0f)
            continue;

        std::vector<EquipmentAuraState*> recipients = FindRecipients(source, states);
        source.otherRecipientCount = static_cast<int>(recipients.size());
        // Added after the count and the cut, so the carrier never takes a teammate's place.
        recipients.push_back(&source);
        for (EquipmentAuraState* recipient : recipients)
        {
            recipient->speed = std::max(recipient->speed, speed);
            recipient->skill = std::max(recipient->skill, skill);
        }
    }
}

} // namespace Keepstone

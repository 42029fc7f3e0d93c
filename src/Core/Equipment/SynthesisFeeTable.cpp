/*
 * Holds the fee of each synthesized item and answers lookups by id. The table is checked as a
 * whole once, when a fee or IsUsable is first asked for, and one bad row withholds every fee.
 */
#include "Core/Equipment/SynthesisFeeTable.h"

#include "Core/Data/EquipmentIds.h"

#include <algorithm>
#include <limits>

namespace Keepstone::SynthesisFeeTable
{
namespace
{

using namespace EquipmentIds;

constexpr Entry Fees[] = {
    {EndlessBlade, 65},     {HunterEye, 70},        {EagleBow, 55},         {BossBlade, 65},
    {SwiftCombo, 55},       {FrostEmblem, 55},      {GaleHunterBadge, 55},  {HeavyWarblade, 40},
    {ArcaneCrystal, 65},    {HexbreakerCharm, 60},  {LuckyCoin, 70},        {WoodenMallet, 50},
    {BreachSpike, 55},      {ElectricBlade, 685},   {HurricaneArrow, 720},  {FlameSword, 650},
    {FrostBow, 545},        {Earthsplitter, 615},   {ArcaneLens, 665},      {PhantomDoubleBlade, 650},
    {HunterKingSigil, 615}, {PsionicGrimoire, 595}, {AfflictionPrism, 650},
};

bool IsValidEntry(const Entry& entry)
{
    const FeeKind kind = GetFeeKind(entry.id);
    // An artifact costs at least one step, 5; a regular item may cost 0.
    const int lowest = kind == FeeKind::Artifact ? PriceStep : 0;
    return kind != FeeKind::None && entry.fee >= lowest && entry.fee <= std::numeric_limits<int>::max() &&
           entry.fee % PriceStep == 0;
}

} // namespace

FeeKind GetFeeKind(std::string_view id)
{
    if (std::ranges::count(RegularSynthesizedItems, id) > 0)
        return FeeKind::Regular;
    return std::ranges::count(Artifacts, id) > 0 ? FeeKind::Artifact : FeeKind::None;
}

bool IsValid(std::span<const Entry> entries)
{
    const auto isValidAndUnique = [entries](const Entry& entry) {
        return IsValidEntry(entry) && std::ranges::count(entries, entry.id, &Entry::id) == 1;
    };
    // With as many rows as there are known ids, and each row known and unique, no id can be left
    // out, as long as the two id lists hold no repeats.
    return entries.size() == RegularSynthesizedItems.size() + Artifacts.size() &&
           std::ranges::all_of(entries, isValidAndUnique);
}

std::span<const Entry> Entries()
{
    return Fees;
}

bool IsUsable()
{
    // Computed on first use and kept, since the check compares every row with all the others.
    static const bool Usable = IsValid(Fees);
    return Usable;
}

std::optional<int> TryGetFee(std::string_view resultId)
{
    const auto* const entry = std::ranges::find(Fees, resultId, &Entry::id);
    if (!IsUsable() || entry == std::end(Fees))
        return std::nullopt;
    // Cannot lose digits: IsValidEntry has bounded the fee by the largest int.
    return static_cast<int>(entry->fee);
}

} // namespace Keepstone::SynthesisFeeTable

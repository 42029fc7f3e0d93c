/*
 * Derives an artifact's level, stage and stat factor from its experience, and looks up proc
 * chances by item id. GetStage is the root of the calculation: the level, the multiplier and the
 * next threshold all follow from it. AddExperience is the one function here that changes an item,
 * and it brings the stored level into line with the new experience.
 */
#include "Core/Equipment/ArtifactEquipmentRules.h"

#include "Core/Data/EquipmentIds.h"
#include "Engine/Base/Math.h"

#include <algorithm>

namespace Keepstone::ArtifactEquipmentRules
{
namespace
{

struct ProcChance
{
    std::string_view id;
    float chance;
};

// Chances are fractions. An id without a row has chance 0.
constexpr ProcChance ProcChances[] = {
    {EquipmentIds::Earthsplitter, 0.15f},      {EquipmentIds::FlameSword, 0.20f},
    {EquipmentIds::FrostBow, 0.15f},           {EquipmentIds::HurricaneArrow, 0.25f},
    {EquipmentIds::PsionicGrimoire, 0.25f},    {EquipmentIds::ElectricBlade, 0.25f},
    {EquipmentIds::FrostEmblem, 0.30f},        {EquipmentIds::HunterKingSigil, 0.20f},
    {EquipmentIds::PhantomDoubleBlade, 0.15f},
};

} // namespace

bool IsArtifact(const EquippedItemPtr& item)
{
    return item && IsArtifact(item->definition);
}

bool IsArtifact(const EquipmentDefinitionPtr& definition)
{
    return definition && std::ranges::count(EquipmentIds::Artifacts, definition->equipmentId) > 0;
}

int GetLevel(const EquippedItemPtr& item)
{
    return GetStage(item) + 1;
}

int GetStage(const EquippedItemPtr& item)
{
    if (!IsArtifact(item))
        return 0;
    // Searches from the top down for the first threshold reached: 250 experience gives stage 2,
    // 249 gives stage 1. Stage 0 is not tested, so negative experience ends there as well.
    int stage = MaxStage;
    while (stage > 0 && item->artifactExperience < Thresholds[stage])
        --stage;
    return stage;
}

float GetStatMultiplier(const EquippedItemPtr& item)
{
    return Multipliers[GetStage(item)];
}

int GetExperienceThreshold(int level)
{
    // Levels count from 1 and the table from 0.
    return Thresholds[Clamp(level, 1, MaxLevel) - 1];
}

int GetNextExperience(const EquippedItemPtr& item)
{
    // At level 4 this asks for level 5, which the clamp turns back into 800.
    return GetExperienceThreshold(GetLevel(item) + 1);
}

float GetProcChance(const EquipmentDefinitionPtr& definition)
{
    return definition ? GetProcChance(definition->equipmentId) : 0.0f;
}

float GetProcChance(std::string_view equipmentId)
{
    const auto* const row = std::ranges::find(ProcChances, equipmentId, &ProcChance::id);
    return row != std::end(ProcChances) ? row->chance : 0.0f;
}

bool AddExperience(const EquippedItemPtr& item, int amount)
{
    if (!IsArtifact(item) || amount <= 0)
        return false;
    const int before = GetLevel(item);
    // Negative experience counts as 0 before the grant, and the sum saturates so that a huge
    // amount still ends at the cap. From 30, a grant of 15 gives 45, which raises level 1 to 2.
    item->artifactExperience = std::min(SaturatingAdd(std::max(item->artifactExperience, 0), amount), MaxExperience);
    item->level = GetLevel(item);
    return item->level > before;
}

} // namespace Keepstone::ArtifactEquipmentRules

// The frozen record of one hero hit, with every equipment proc that was rolled on it.
// Effects read nothing else about the hero, so they play out unchanged when it is upgraded or sold meanwhile.
#pragma once

#include "Core/Data/EquippedItem.h"
#include "Core/Data/HeroStats.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"
#include "Game/Artifacts/ArtifactMemory.h"
#include "Game/Combat/CombatDamageSource.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Keepstone
{

class EnemyUnit;
class HeroUnit;

struct ArtifactProcSnapshot
{
    std::string_view Id; ///< One of EquipmentIds.
    InstanceId ItemId;
    EquippedItemPtr Item; ///< None for the roll that all worn swift combos share.
    int Stage = 0;
    int PriorFocus = 0;               ///< Hunter's sigil only: its stacks on this target before the hit.
    float CriticalAssociation = 0.0f; ///< Hunter's sigil only: the factor that critical stats give it, 1 to 1.75.
    float Probability = 0.0f;
    float Sample = 0.0f;
    bool Success = false;
    CombatDamageSource Source; ///< Carried by every strike of this proc.
};

struct ArtifactAttackSnapshot
{
    Handle<HeroUnit> Hero;
    Handle<EnemyUnit> Main;
    int MainId = 0;
    int ContextId = 0;
    std::int64_t Serial = 0;
    std::int64_t ParentCastId = 0; ///< The active skill of a skill strike; 0 for a basic hit.
    CombatDamageKind TriggerKind = CombatDamageKind::Basic;
    int GoldTargetId = 0;
    double Time = 0.0;          ///< On the context's clock.
    Vec2 Origin{0.0f};          ///< Where the hero stood.
    Vec2 Impact{0.0f};          ///< Where the main target stood.
    Vec2 Direction{1.0f, 0.0f}; ///< Of unit length.
    HeroStats Stats;

    /// Both in the order of the items' instance ids.
    std::pmr::vector<EquippedItemPtr> EquippedItems{&ArtifactMemory()};
    std::pmr::vector<ArtifactProcSnapshot> Procs{&ArtifactMemory()};

    bool Executed = false;
};

using ArtifactAttackPtr = std::shared_ptr<ArtifactAttackSnapshot>;

} // namespace Keepstone

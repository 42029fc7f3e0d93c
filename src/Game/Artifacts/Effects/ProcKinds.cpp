/*
 * Maps an equipment id to its proc: the chance, the function that creates the effect, and the kind
 * of damage. Callers get a pointer into one constant table and use its creator with an activation
 * to obtain the effect.
 */
#include "Game/Artifacts/Effects/ProcKinds.h"

#include "Core/Data/EquipmentIds.h"
#include "Core/Equipment/ArtifactEquipmentRules.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

ProcKind ArtifactProc(std::string_view id, ArtifactEffectPtr (*createEffect)(const ProcActivation&))
{
    // The chance comes from the equipment rules, so it is not repeated in the table. The id is a
    // view and must outlive the table.
    return {id, ArtifactEquipmentRules::GetProcChance(id), createEffect, CombatDamageKind::Artifact};
}

} // namespace

const ProcKind* FindProcKind(std::string_view equipmentId)
{
    using namespace EquipmentIds;
    // Built on the first call and kept until the program ends, so returned pointers stay valid and
    // chances are read from the rules just once.
    static const ProcKind Kinds[] = {
        {.id = BreachSpike, .chance = 0.15f},
        {.id = WoodenMallet, .chance = 0.12f},
        {.id = SwiftCombo,
         .chance = 0.15f,
         .createEffect = CreateChaseStrike,
         .damageKind = CombatDamageKind::Chase,
         .pooled = true},
        ArtifactProc(FrostEmblem, CreateFrostSlow),
        ArtifactProc(ElectricBlade, CreateChainLightning),
        ArtifactProc(FlameSword, CreateFlameStrike),
        ArtifactProc(FrostBow, CreateFrostStrike),
        ArtifactProc(Earthsplitter, CreateEarthWave),
        ArtifactProc(PhantomDoubleBlade, CreatePhantomSlashes),
        ArtifactProc(HunterKingSigil, CreateHunterThrust),
        ArtifactProc(HurricaneArrow, CreateWindBlades),
        ArtifactProc(PsionicGrimoire, CreateRuneInscription),
    };

    const auto* const kind = std::ranges::find(Kinds, equipmentId, &ProcKind::id);
    return kind != std::end(Kinds) ? kind : nullptr;
}

} // namespace Keepstone

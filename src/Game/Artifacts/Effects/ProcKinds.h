// Every item that can proc on a hit: its chance, and the effect that it then plays.
#pragma once

#include "Game/Artifacts/ArtifactEffect.h"
#include "Game/Combat/CombatDamageSource.h"

#include <optional>
#include <string_view>

namespace Keepstone
{

struct ProcActivation;

struct ProcKind
{
    std::string_view id;
    float chance = 0.0f;

    /// Null for breach and knockback, which the enemy applies to itself before any effect starts.
    ArtifactEffectPtr (*createEffect)(const ProcActivation&) = nullptr;

    /// None keeps the kind of the hit.
    std::optional<CombatDamageKind> damageKind;

    /// All worn copies share one roll, with their chances added.
    bool pooled = false;
};

/// Null for an item that never procs.
const ProcKind* FindProcKind(std::string_view equipmentId);

// Each effect is a class private to the file of its name.
ArtifactEffectPtr CreateChainLightning(const ProcActivation& activation);
ArtifactEffectPtr CreateChaseStrike(const ProcActivation& activation);
ArtifactEffectPtr CreateEarthWave(const ProcActivation& activation);
ArtifactEffectPtr CreateFlameStrike(const ProcActivation& activation);
ArtifactEffectPtr CreateFrostSlow(const ProcActivation& activation);
ArtifactEffectPtr CreateFrostStrike(const ProcActivation& activation);
ArtifactEffectPtr CreateHunterThrust(const ProcActivation& activation);
ArtifactEffectPtr CreatePhantomSlashes(const ProcActivation& activation);
ArtifactEffectPtr CreateRuneInscription(const ProcActivation& activation);
ArtifactEffectPtr CreateWindBlades(const ProcActivation& activation);

} // namespace Keepstone

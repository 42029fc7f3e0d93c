// Three swords made of the runes that an awakening consumed. Each picks anew the enemy nearest to where the hero
// stood at the cast, so all three may strike the same one.
#pragma once

#include "Core/Data/HeroStats.h"
#include "Engine/Base/Math.h"
#include "Game/Artifacts/ArtifactEffect.h"
#include "Game/Combat/CombatDamageSource.h"

#include <cstdint>

namespace Keepstone
{

class ArtifactArena;
class ArtifactContext;

class RuneSwords final : public ArtifactEffect
{
public:
    /// The stats are those from before the awakening's own buff.
    RuneSwords(ArtifactArena& battlefield, ArtifactContext& clock, HeroUnit& hero, std::int64_t activeSerial,
               float runePower, const HeroStats& stats);

    void Start() override;
    void PlaySegment(int segment) override;

private:
    ArtifactArena& arena;
    ArtifactContext& context;
    std::int64_t serial;
    CombatDamageSource source;
    Vec2 origin;
    float range;
    float damage;
};

} // namespace Keepstone

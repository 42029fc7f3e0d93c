// Freezes a hero's hit and rolls its equipment procs, before the hit's own damage is dealt.
// Exactly one sample is drawn per proc, in the order of the items' instance ids, so a seed always replays the same.
#pragma once

#include "Game/Artifacts/ArtifactAttackSnapshot.h"

namespace Keepstone
{

class ArtifactArena;
class ArtifactContext;

class ArtifactHitCapture
{
public:
    /// A hit whose damage source has been found legal against its target.
    struct Hit
    {
        HeroUnit& hero;
        EnemyUnit& main;
        const HeroStats& stats;
        const CombatDamageSource& source;
        CombatDamageKind triggerKind;
    };

    explicit ArtifactHitCapture(ArtifactArena& battlefield) : arena(battlefield) {}

    ArtifactAttackPtr Capture(const Hit& hit, ArtifactContext& context, std::int64_t serial);

    /// The factor, 1 to 1.75, by which critical stats strengthen the hunter's thrust, which itself is never critical.
    static float CriticalAssociation(float chance, float multiplier);

private:
    void CollectProcs(const Hit& hit, ArtifactContext& context, ArtifactAttackSnapshot& attack);
    void RollProcs(const Hit& hit, ArtifactAttackSnapshot& attack);

    ArtifactArena& arena;
    ItemList wornItems;
};

} // namespace Keepstone

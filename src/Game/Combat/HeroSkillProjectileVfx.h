// A piercing shot. It flies straight to a fixed point and damages every enemy whose hit box it sweeps, once each.
// This is gameplay: it flies the same with any look or none.
#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/Combat/CombatDamageSource.h"

#include <optional>
#include <vector>

namespace Keepstone
{

class BoxCollider;
class EnemyUnit;
class ProjectileFlight;

class HeroSkillProjectileVfx final : public Component
{
public:
    /// Without a source, one is captured from the owner.
    void Launch(Vec3 from, Vec3 to, float travelSpeed, HeroUnit* damageOwner, float damageAmount, float hitRadius,
                const std::optional<CombatDamageSource>& damageSource, bool critical);

    /// Damages the enemies along one stretch of the flight, in spawn order.
    void SweepForEnemies(Vec3 from, Vec3 to);

    bool HasParticlePresentation() const { return static_cast<bool>(presentation); }

private:
    void OnFrame() override;
    void Arrive();

    Vec3 destination{};
    float speed = 0.0f;
    float damage = 0.0f;
    float collisionRadius = 0.0f;
    bool travelling = false;
    CombatDamageSource source;
    bool isCritical = false;
    Handle<ProjectileFlight> presentation;
    std::vector<Handle<EnemyUnit>> hitEnemies;
    std::vector<BoxCollider*> overlaps;
    std::vector<EnemyUnit*> touched;
};

} // namespace Keepstone

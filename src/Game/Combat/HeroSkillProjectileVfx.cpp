/*
 * Moves a piercing shot in a straight line and damages what it touches on the way. Launch sets the
 * state of the flight and has to come first, because OnFrame does nothing until travelling is set.
 * Each frame then passes the gate, sweeps from the old position to the new one, moves the object
 * and checks for arrival. The list of enemies already hit lasts for the whole flight, while
 * touched holds the candidates of a single sweep.
 */
#include "Game/Combat/HeroSkillProjectileVfx.h"

#include "Engine/Base/Clock.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Combat/ProjectileGate.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Run/GameManager.h"

#include <algorithm>

namespace Keepstone
{
namespace
{

constexpr float MinSpeed = 0.1f;
constexpr float MinCollisionRadius = 0.05f;
constexpr float MinAimDistanceSquared = 1e-4f;
constexpr float ArrivalDistanceSquared = 0.01f;
/// Seconds for which the last particles may fade after the shot has arrived.
constexpr float LingerTime = 0.3f;

} // namespace

void HeroSkillProjectileVfx::Launch(Vec3 from, Vec3 to, float travelSpeed, HeroUnit* damageOwner, float damageAmount,
                                    float hitRadius, const std::optional<CombatDamageSource>& damageSource,
                                    bool critical)
{
    destination = to;
    speed = std::max(MinSpeed, travelSpeed);
    source = damageSource ? *damageSource : CombatDamageSource::Capture(damageOwner, CombatDamageKind::Active);
    damage = std::max(0.0f, damageAmount);
    collisionRadius = std::max(MinCollisionRadius, hitRadius);
    isCritical = critical;
    hitEnemies.clear();
    travelling = true;

    Object().SetPosition(from);
    // A shot that goes less than 0.01 units has no usable direction, so the object keeps its
    // rotation.
    if (const Vec2 aim(to - from); LengthSquared(aim) > MinAimDistanceSquared)
        Object().SetRotation(AngleOf(aim));
    presentation =
        Presentation::Heroes().AttachFlight(Object(), RangedProjectileStyle::PiercingSnipe, source.ContextId, to);
}

void HeroSkillProjectileVfx::OnFrame()
{
    if (!travelling || !PassProjectileGate(Object(), source.ContextId))
        return;

    const float deltaTime = Clock::Get().DeltaTime();
    const Vec3 from = Object().Position();
    const Vec3 to = MoveTowards(from, destination, speed * deltaTime);
    // Covers the whole step, not just its end, or a fast shot would skip enemies: at speed 16, a
    // frame of 0.05 seconds is 0.8 units long.
    SweepForEnemies(from, to);
    Object().SetPosition(to);
    if (ProjectileFlight* flight = presentation.Get())
        flight->Advance(to, destination, deltaTime);
    if (LengthSquared(destination - to) <= ArrivalDistanceSquared)
        Arrive();
}

void HeroSkillProjectileVfx::Arrive()
{
    // The object outlives its arrival while the particles fade, and this keeps it from sweeping
    // again in that time.
    travelling = false;
    if (ProjectileFlight* flight = presentation.Get())
        flight->HideFlight();
    Presentation::Heroes().StopEmitters(Object());
    Object().DestroyAfter(LingerTime);
}

void HeroSkillProjectileVfx::SweepForEnemies(Vec3 from, Vec3 to)
{
    Physics::OverlapCapsule(from, to, collisionRadius, overlaps);
    touched.clear();
    for (BoxCollider* collider : overlaps)
    {
        // An enemy with several colliders is listed more than once here; the check against
        // hitEnemies below drops the repeats.
        if (auto* enemy = collider->Object().GetInParents<EnemyUnit>())
            touched.push_back(enemy);
    }
    std::ranges::sort(touched, {}, &EnemyUnit::stableSpawnId);

    const GameManager* run = GameManager::Instance();
    for (EnemyUnit* enemy : touched)
    {
        const bool alreadyHit = std::ranges::find(hitEnemies, Handle<EnemyUnit>(enemy)) != hitEnemies.end();
        if (alreadyHit || !enemy->IsAlive() || (run && !run->IsDamageTargetLegal(source, enemy)))
            continue;
        // An enemy skipped above is not recorded, so one that was not a legal target in this frame
        // can still be hit in a later one.
        hitEnemies.emplace_back(enemy);
        if (ProjectileFlight* flight = presentation.Get())
            flight->Hit(enemy->Position());
        enemy->TakeDamage(damage, source, false, isCritical);
    }
}

} // namespace Keepstone

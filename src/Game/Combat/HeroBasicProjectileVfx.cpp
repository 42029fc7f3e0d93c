/*
 * Flies a homing projectile frame by frame and settles its hit on arrival, through the hero that
 * fired it or directly on the enemy. Spawn fills in a Shot and Launch turns it into a scene
 * object. A bounce goes through Launch again, so each link of a chain is a fresh object that takes
 * over the Shot and the rest of the chain. OnFrame moves the object, then lands, launches the next
 * bounce and destroys itself, in that order. BounceAlong has to be called before arrival, as the
 * chain is read only then.
 */
#include "Game/Combat/HeroBasicProjectileVfx.h"

#include "Art/ArtAssets.h"
#include "Engine/Base/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Combat/ProjectileGate.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Heroes/HeroHits.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{
namespace
{

constexpr float MinSpeed = 0.1f;
constexpr float ArrivalDistance = 0.15f;
constexpr int SortingOrder = 20;

} // namespace

HeroBasicProjectileVfx& HeroBasicProjectileVfx::Spawn(const ProjectileCarrier& carrier, HeroUnit* owner,
                                                      EnemyUnit* target, Vec3 from, Vec3 fallbackDestination,
                                                      BasicHit hit)
{
    // Kept with the hit so that Land can still find the fixed bonus if the hero is gone by
    // arrival. Stats that the caller has already set win.
    if (!hit.releaseStats && owner)
        hit.releaseStats = owner->stats;
    const RangedProjectileStyle style = ResolveProjectileStyle(owner, hit.source.Kind);
    return Launch(carrier, from, {owner, target, fallbackDestination, std::move(hit), style});
}

HeroBasicProjectileVfx& HeroBasicProjectileVfx::Launch(const ProjectileCarrier& carrier, Vec3 from, Shot shot)
{
    if (const EnemyUnit* target = shot.target.Get())
        shot.destination = target->Position();

    SceneObject& object = SceneObject::Create(std::string(carrier.objectName));
    object.SetPosition(from);
    object.SetLocalScale(carrier.scale);

    auto& projectile = object.Add<HeroBasicProjectileVfx>();
    projectile.speed = std::max(MinSpeed, carrier.speed);
    projectile.presentation =
        Presentation::Heroes().AttachFlight(object, shot.style, shot.hit.source.ContextId, shot.destination);
    // Moved only now, because AttachFlight above still reads the style, context and destination
    // from it.
    projectile.shot = std::move(shot);
    if (!projectile.presentation)
    {
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = ArtAssets::GetSprite(carrier.spriteName);
        renderer.sortingOrder = SortingOrder;
    }
    return projectile;
}

void HeroBasicProjectileVfx::BounceAlong(ChainPtr chain, const ProjectileCarrier& carrier, CombatDamageKind kind)
{
    // Link 0 is the enemy this projectile is already flying at, so the first bounce takes link 1.
    bounces = {std::move(chain), 1, carrier, kind};
}

void HeroBasicProjectileVfx::OnFrame()
{
    GameManager* run = PassProjectileGate(Object(), shot.hit.source.ContextId);
    if (!run)
        return;

    EnemyUnit* target = shot.target.Get();
    // Once the target is gone the last known position stays, and the projectile finishes its
    // flight there.
    if (target)
        shot.destination = target->Position();

    const float deltaTime = Clock::Get().DeltaTime();
    const Vec3 position = MoveTowards(Object().Position(), shot.destination, speed * deltaTime);
    Object().SetPosition(position);
    if (ProjectileFlight* flight = presentation.Get())
        flight->Advance(position, shot.destination, deltaTime);
    if (Distance(position, shot.destination) >= ArrivalDistance)
        return;

    if (run->IsDamageTargetLegal(shot.hit.source, target))
        Land(*run, *target);
    LaunchNextBounce();
    Object().Destroy();
}

void HeroBasicProjectileVfx::Land(GameManager& run, EnemyUnit& enemy)
{
    if (ProjectileFlight* flight = presentation.Get())
        flight->Hit(enemy.Position());

    const BasicHit& hit = shot.hit;
    if (HeroUnit* owner = shot.owner.Get())
    {
        owner->Hits().ResolveBasicHit(&enemy, hit);
    }
    else if (!hit.IsPrimaryBasic())
    {
        enemy.TakeDamage(hit.damage, hit.source, false, hit.isCritical);
    }
    else
    {
        const float fixedBonus = hit.releaseStats ? hit.releaseStats->fixedMainHitBonus : 0.0f;
        const DamageResult result = enemy.TakeBasicDamage(hit.damage, fixedBonus, hit.source, hit.isCritical);
        // The two differ only when the fixed bonus itself did something. A base of 10 and a bonus
        // of 5 against 8 health give 8 for both, so nothing is shown.
        if (result.dealt > result.baseShare)
            run.Artifacts().ShowFixedMainHit(hit.source.ContextId, Vec2(enemy.Position()));
    }
}

void HeroBasicProjectileVfx::LaunchNextBounce()
{
    if (!bounces.chain || bounces.nextLink >= bounces.chain->size())
        return;

    // Advanced before the chain state is copied to the next projectile. In a chain of 3, this one
    // launches link 1 and passes on 2, that one launches link 2 and passes on 3, and the last one
    // stops.
    const ChainLink& link = (*bounces.chain)[bounces.nextLink++];
    // Whatever is not overwritten below carries over, including the style, so a bounce keeps its
    // look although its damage kind changes.
    Shot next = shot;
    next.target = link.enemy;
    next.destination = link.position;
    next.hit.primaryEffects = false;
    next.hit.source.Kind = bounces.kind;
    Launch(bounces.carrier, Object().Position(), std::move(next)).bounces = bounces;
}

} // namespace Keepstone

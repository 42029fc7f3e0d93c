/*
 * Spawns the short-lived sprite objects and steers the flying one. The one-shots are built by
 * CreateSprite and then left to a timed removal. Projectile builds its sprite the same way, gives
 * it a ProjectileVisual and tries to attach a particle flight. From then on OnFrame moves the
 * object, passes each step to the flight and plays the arrival effects before destroying it.
 */
#include "VFX/Projectiles/VisualEffects.h"

#include "Art/ArtAssets.h"
#include "Engine/Base/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Run/GameManager.h"
#include "VFX/Projectiles/RangedProjectileVfx.h"

namespace Keepstone
{
namespace
{

struct SpriteLook
{
    std::string_view objectName;
    std::string_view spriteName;
    int sortingOrder;
};

constexpr SpriteLook ExplosionLook{"Explosion", "explosion", 22};
constexpr SpriteLook SlashLook{"Slash", "slash", 21};
constexpr int ProjectileSortingOrder = 20;

/// Null when the art is missing, which is told once: these are made at every hit and every shot.
SceneObject* CreateSprite(const SpriteLook& look, std::string_view spriteName, Vec3 position, float scale)
{
    Asset<Sprite> sprite = ArtAssets::GetSprite(spriteName, ArtAssets::Misses::WarnOnce);
    if (!sprite)
        return nullptr;
    SceneObject& object = SceneObject::Create(std::string(look.objectName));
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = look.sortingOrder;
    object.SetPosition(position);
    object.SetLocalScale(scale);
    return &object;
}

void CreateOneShot(const SpriteLook& look, Vec3 position, float scale, float lifetime)
{
    if (SceneObject* object = CreateSprite(look, look.spriteName, position, scale))
        object->DestroyAfter(lifetime);
}

} // namespace

void VisualEffects::Explosion(Vec3 position, float scale)
{
    CreateOneShot(ExplosionLook, position, scale, ExplosionLifetime);
}

void VisualEffects::Slash(Vec3 position, float scale)
{
    CreateOneShot(SlashLook, position, scale, SlashLifetime);
}

void VisualEffects::Projectile(const SpriteProjectile& projectile)
{
    // The look carries no sprite name, since a projectile brings its own; CreateSprite therefore
    // takes the name as a separate argument.
    constexpr SpriteLook Look{"Projectile", {}, ProjectileSortingOrder};
    SceneObject* object = CreateSprite(Look, projectile.spriteName, projectile.from, projectile.scale);
    if (object == nullptr)
        return;

    const GameManager* run = GameManager::Instance();
    auto& visual = object->Add<ProjectileVisual>();
    visual.destination = projectile.to;
    visual.speed = projectile.speed;
    visual.explodeOnArrival = projectile.explode;
    visual.combatContext = run != nullptr ? run->ActiveCombatContextId() : 0;

    // An explicit style wins. Without one, the sprite "fireball" gets FireBolt and every other
    // sprite PhantomArrow.
    const RangedProjectileStyle style = projectile.style.value_or(
        projectile.spriteName == "fireball" ? RangedProjectileStyle::FireBolt : RangedProjectileStyle::PhantomArrow);
    visual.presentation = RangedProjectileVfx::Attach(*object, style, visual.combatContext, projectile.to);
}

void ProjectileVisual::OnFrame()
{
    if (const GameManager* run = GameManager::Instance())
    {
        if (run->GameOver())
        {
            Object().Destroy();
            return;
        }
        // Tested after the game-over check, so a paused projectile is still removed when the run
        // ends, but one with an outdated context stays until the pause lifts.
        if (run->IsBattlePaused())
            return;
        if (combatContext != run->ActiveCombatContextId())
        {
            Object().Destroy();
            return;
        }
    }

    const float deltaTime = Clock::Get().DeltaTime();
    const Vec3 position = MoveTowards(Object().Position(), destination, speed * deltaTime);
    Object().SetPosition(position);
    RangedProjectileVfx* flight = presentation.Get();
    if (flight != nullptr)
        flight->Advance(position, destination, deltaTime);
    // At the default 14 units a second a 1/60 s frame covers about 0.23, more than
    // ArrivalDistance, so arrival relies on MoveTowards stopping at the destination instead of
    // passing it.
    if (Distance(position, destination) >= ArrivalDistance)
        return;

    if (flight != nullptr)
        flight->Hit(destination);
    if (explodeOnArrival)
        VisualEffects::Explosion(destination, ArrivalExplosionScale);
    Object().Destroy();
}

} // namespace Keepstone

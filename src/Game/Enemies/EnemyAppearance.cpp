/*
 * Gives an enemy a walk cycle, a coin or a plain sprite, and animates it. Initialize makes the
 * choice, and Face and Move then act on whichever animation exists. Its order matters: the coin
 * replaces a walk cycle chosen before it, and the health bar comes last because its height depends
 * on the final look. An enemy without a renderer still gets its scale and health bar.
 */
#include "Game/Enemies/EnemyAppearance.h"

#include "Art/EnemyAnimationLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Enemies/EnemyUnit.h"
#include "Game/Enemies/RerovivavAnimation.h"
#include "Game/Presentation/Presentation.h"

namespace Keepstone
{
namespace
{

constexpr float RegularScale = 0.62f;
constexpr float BossScale = 0.75f;
constexpr float DefaultFigureTop = 1.2f;
constexpr Color GoldTint{1.0f, 0.82f, 0.18f, 1.0f};
constexpr float MinSidewaysMovement = 1e-5f;

} // namespace

void EnemyAppearance::Initialize(EnemyUnit& enemy, Vec3 heading)
{
    // Clears the earlier look, so that initializing again cannot leave an old animation running
    // beside the new one.
    walkAnimation.reset();
    goldCoinAnimation.reset();
    usesRerovivavAnimation = false;
    cachedRenderer = enemy.Object().Get<SpriteRenderer>();
    if (SpriteRenderer* renderer = cachedRenderer.Get())
    {
        renderer->color = Color::White();
        ChooseWalkAnimation(enemy, *renderer);
        Face(heading);
        if (enemy.isGoldTarget)
            TurnIntoCoin(enemy, *renderer);
    }
    mirrorsStaticSprite = enemy.IsMiniBoss() && !walkAnimation;

    enemy.Object().SetLocalScale(enemy.isBoss ? BossScale : RegularScale);
    healthBar.Create(enemy.Object(), FigureTop(), enemy.isBoss);
}

void EnemyAppearance::ChooseWalkAnimation(const EnemyUnit& enemy, SpriteRenderer& renderer)
{
    // Stays null for an enemy with a sprite resource of its own, other than the one mini-boss
    // tested for below, and that enemy then has no walk cycle.
    const EnemyAnimationSet* set = nullptr;
    if (enemy.IsMiniBoss() && enemy.def->spriteResource == RerovivavAnimation::StaticResourcePath)
    {
        set = RerovivavAnimation::TryGet();
        usesRerovivavAnimation = set != nullptr;
    }
    else if (enemy.def->spriteResource.empty())
    {
        set = EnemyAnimationLibrary::TryGet(enemy.def->enemyType);
    }
    if (set)
        walkAnimation.emplace(renderer, *set, enemy.def->moveSpeed);
}

void EnemyAppearance::TurnIntoCoin(const EnemyUnit& enemy, SpriteRenderer& renderer)
{
    goldCoinAnimation = Presentation::Enemies().TryCreateCoin(renderer, enemy.def->moveSpeed, enemy.stableSpawnId);
    // Only one animation may drive the renderer. If no coin can be made, the enemy keeps its walk
    // cycle, or its plain sprite, and is tinted gold instead.
    if (goldCoinAnimation)
        walkAnimation.reset();
    else
        renderer.color = GoldTint;
}

float EnemyAppearance::FigureTop() const
{
    // Tested first, because usesRerovivavAnimation stays set when a coin has replaced that walk
    // cycle.
    if (goldCoinAnimation)
        return CoinAnimation::VisualTop;
    if (usesRerovivavAnimation)
        return RerovivavAnimation::VisualTop;
    const SpriteRenderer* renderer = cachedRenderer.Get();
    return renderer && renderer->sprite ? renderer->sprite->Bounds().Max().y : DefaultFigureTop;
}

void EnemyAppearance::Face(Vec3 heading)
{
    if (walkAnimation)
        walkAnimation->FaceDirection(heading);
}

void EnemyAppearance::Move(Vec3 movement)
{
    if (walkAnimation)
        walkAnimation->Tick(movement);
    if (goldCoinAnimation)
        goldCoinAnimation->Tick(movement);
    // Movement that is almost purely vertical keeps the last facing, so tiny sideways changes do
    // not make the sprite flicker.
    if (mirrorsStaticSprite && cachedRenderer && std::abs(movement.x) > MinSidewaysMovement)
        cachedRenderer->flipX = movement.x < 0.0f;
}

SpriteRenderer* EnemyAppearance::Renderer() const
{
    return cachedRenderer.Get();
}

} // namespace Keepstone

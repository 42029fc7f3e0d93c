/*
 * Turns movement into walk frames: the distance covered advances a phase, the phase picks the
 * frame, and the longer axis of the step picks the direction.
 */
#include "Game/Enemies/EnemyWalkAnimation.h"

#include "Art/EnemyAnimationLibrary.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Keepstone
{
namespace
{

// Keeps the division in Tick valid for a reference speed of 0 or less.
constexpr float MinReferenceSpeed = 0.01f;

} // namespace

EnemyWalkAnimation::EnemyWalkAnimation(SpriteRenderer& target, const EnemyAnimationSet& set, float referenceSpeed)
    : renderer(target), animation(&set), referenceMoveSpeed(std::max(MinReferenceSpeed, referenceSpeed))
{
    if (set.material)
        target.material = set.material;
    Show(false);
}

void EnemyWalkAnimation::FaceDirection(Vec3 movement)
{
    if (movement.x == 0.0f && movement.y == 0.0f)
        return;

    // An exact diagonal counts as sideways.
    if (std::abs(movement.x) >= std::abs(movement.y))
        direction = Right;
    else
        direction = movement.y > 0.0f ? Up : Down;
    Show(direction == Right && movement.x < 0.0f);
}

void EnemyWalkAnimation::Tick(Vec3 movement)
{
    const float distance = Length(Vec2(movement));
    if (distance <= 0.0f)
        return;

    // Walking 0.5 units at a reference speed of 2 and 8 frames a second advances 0.5 / 2 * 8 = 2
    // frames.
    phase =
        std::fmod(phase + distance / referenceMoveSpeed * animation->fps, static_cast<float>(animation->FrameCount()));
    frameIndex = FloorToInt(phase);
    // Also shows the frame, so `frameIndex` must be set before.
    FaceDirection(movement);
}

void EnemyWalkAnimation::Show(bool mirrored)
{
    if (SpriteRenderer* target = renderer.Get())
    {
        target->sprite = animation->GetFrame(direction, frameIndex);
        target->flipX = mirrored;
    }
}

} // namespace Keepstone

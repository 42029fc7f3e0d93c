// A walk cycle that advances with the distance walked rather than with time, so feet never slide: a slowed enemy
// steps slowly and a stopped one holds its frame.
#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"

namespace Keepstone
{

class SpriteRenderer;
struct EnemyAnimationSet;

class EnemyWalkAnimation
{
public:
    /// Left is right, mirrored.
    enum Direction
    {
        Right,
        Up,
        Down,
    };

    /// The set must be valid and outlive the animation. At the reference speed it plays at its own frame rate.
    EnemyWalkAnimation(SpriteRenderer& target, const EnemyAnimationSet& set, float referenceSpeed);

    void FaceDirection(Vec3 movement);
    void Tick(Vec3 movement);

    int FrameIndex() const { return frameIndex; }
    int DirectionIndex() const { return direction; }

private:
    void Show(bool mirrored);

    Handle<SpriteRenderer> renderer;
    const EnemyAnimationSet* animation;
    float referenceMoveSpeed;
    float phase = 0.0f;
    int frameIndex = 0;
    Direction direction = Right;
};

} // namespace Keepstone

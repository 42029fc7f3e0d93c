// A hero's sprite: its size, which way it looks and which frame it shows. The attack frames are spread over one
// attack interval, so the effect frame also decides when a volley is released; that makes frame counts gameplay.
#pragma once

#include "Engine/Base/Handle.h"

#include <memory>
#include <vector>

namespace Keepstone
{

class EnemyUnit;
class GameManager;
class HeroUnit;
class Sprite;
class SpriteRenderer;

class HeroAnimator
{
public:
    explicit HeroAnimator(HeroUnit& hero) : hero(hero) {}

    /// Finds the renderer and the frames of the hero's type, and sizes the sprite.
    void Initialize();

    void Animate(float deltaTime);
    /// Turns to the nearest enemy in range, unless an attack or a flowing slash is showing.
    void UpdateFacing(const GameManager& run);
    void FaceKnightTarget(const EnemyUnit& target);
    bool LooksLeft() const;

    /// Also turns to the target: a hero that attacks without a break would otherwise never turn.
    void StartAttackAnimation(const EnemyUnit& target);
    void StopAttackAnimation();
    /// Seconds from the start of an attack to its effect frame.
    float GetAttackEffectDelay() const;

private:
    using Frames = std::vector<std::shared_ptr<const Sprite>>;

    void LoadFrames();
    void NormalizeVisualSize(SpriteRenderer& renderer) const;
    void Face(const EnemyUnit& target);
    void LookRight(bool right);
    int AttackFrameCount() const;
    /// A frame that is missing leaves the last one showing.
    void Show(const Frames& frames, int index);

    HeroUnit& hero;
    Handle<SpriteRenderer> spriteRenderer;
    /// Both are empty for a hero that is a still picture.
    Frames idleFrames;
    Frames attackFrames;
    int effectFrame = 0;
    bool spriteFacesRight = true;

    float idleAnimTimer = 0.0f;
    float attackAnimTimer = 0.0f;
    bool playingAttackAnim = false;
};

} // namespace Keepstone

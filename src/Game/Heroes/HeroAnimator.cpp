/*
 * Chooses a hero's sprite, size and facing. Initialize loads the frames; after that, Animate shows
 * a flowing slash pose if there is one, else the running attack cycle, else the idle loop. The
 * attack cycle is spread over the hero's attack interval, and GetAttackEffectDelay divides that
 * interval by the same frame count, so an effect falls on its drawn frame. Facing is done by
 * flipping the renderer, relative to the way the art was drawn.
 */
#include "Game/Heroes/HeroAnimator.h"

#include "Art/ArtAssets.h"
#include "Art/HeroAnimationLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Heroes/HeroAttackClock.h"
#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Heroes/Skills/HeroSkills.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

#include <string>

namespace Keepstone
{
namespace
{

constexpr float HeroScale = 1.2f;
constexpr float IdleFramesPerSecond = 8.0f;

/// The art names of idle frames count from 1, those of attack frames from 0.
constexpr int FirstIdleNumber = 1;
constexpr int FirstAttackNumber = 0;

std::vector<Asset<Sprite>> LoadNumberedFrames(const std::string& prefix, int firstNumber, int count)
{
    std::vector<Asset<Sprite>> frames;
    // Loads at least one frame, even for a count of 0, so the list is never empty; an entry may
    // still be null.
    for (int i = 0; i < std::max(count, 1); ++i)
        frames.push_back(ArtAssets::GetSprite(prefix + std::to_string(firstNumber + i)));
    return frames;
}

} // namespace

void HeroAnimator::Initialize()
{
    hero.Object().SetLocalScale(HeroScale);
    spriteRenderer = hero.Object().GetInChildren<SpriteRenderer>();
    if (!hero.def)
        return;

    LoadFrames();
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer)
        return;

    if (!idleFrames.empty())
    {
        renderer->color = Color::White();
        Show(idleFrames, 0);
        // Without a first sprite the visual keeps the size and position it came with.
        if (idleFrames.front())
            NormalizeVisualSize(*renderer);
    }
    Presentation::Heroes().ApplyOutline(hero, *renderer, hero.def->heroType);
}

void HeroAnimator::LoadFrames()
{
    const HeroDefinition& definition = *hero.def;
    idleFrames.clear();
    attackFrames.clear();
    spriteFacesRight = definition.spriteFacesRight;
    effectFrame = definition.attackEffectFrame;

    // A set from the library wins over the definition's own frames and also replaces its facing
    // and effect frame.
    if (const HeroAnimationSet* set = HeroAnimationLibrary::TryGet(definition.heroType))
    {
        idleFrames = set->idleFrames;
        attackFrames = set->attackFrames;
        spriteFacesRight = set->spriteFacesRight;
        effectFrame = set->attackEffectFrameIndex;
    }
    else if (definition.useCustomAnimation)
    {
        idleFrames = LoadNumberedFrames(definition.idleSpritePrefix, FirstIdleNumber, definition.idleFrameCount);
        attackFrames =
            LoadNumberedFrames(definition.attackSpritePrefix, FirstAttackNumber, definition.attackFrameCount);
    }
    // Must follow the loading, as the limit depends on the frames found: an effect frame of 7 with
    // 6 frames becomes 5.
    effectFrame = Clamp(effectFrame, 0, AttackFrameCount() - 1);
}

void HeroAnimator::NormalizeVisualSize(SpriteRenderer& renderer) const
{
    const HeroType type = hero.def->heroType;
    const float scale = HeroAnimationLibrary::GetVisualScale(type);
    SceneObject& visual = renderer.Object();
    // A renderer on the hero's own object shares its scale, so HeroScale has to be multiplied in
    // again or it would be lost. The ground offset is skipped there, since it would move the hero
    // itself.
    if (&visual == &hero.Object())
    {
        visual.SetLocalScale(scale * HeroScale);
        return;
    }
    const Vec3 position = visual.LocalPosition();
    visual.SetLocalScale(scale);
    visual.SetLocalPosition({position.x, HeroAnimationLibrary::GetVisualGroundOffset(type), position.z});
}

int HeroAnimator::AttackFrameCount() const
{
    // At least 1, so it can be divided by and the last index is never negative.
    return std::max(static_cast<int>(attackFrames.size()), 1);
}

float HeroAnimator::GetAttackEffectDelay() const
{
    // Effect frame 3 of 6 with an interval of 1.2 seconds gives a delay of 0.6 seconds.
    return static_cast<float>(effectFrame) / static_cast<float>(AttackFrameCount()) * hero.stats->attackInterval;
}

void HeroAnimator::Animate(float deltaTime)
{
    if (idleFrames.empty() || !spriteRenderer)
        return;

    if (const auto pose = hero.Skills().flowingSlash.PoseFrame(AttackFrameCount(), effectFrame))
    {
        Show(attackFrames, *pose);
        return;
    }
    if (playingAttackAnim)
    {
        attackAnimTimer += deltaTime;
        // The lower limit keeps the time per frame above zero.
        const float interval = std::max(HeroAttackClock::MinAttackInterval, hero.stats->attackInterval);
        // An interval of 1.2 seconds over 6 frames gives 0.2 seconds each, so a timer of 0.5 shows
        // frame 2.
        const int frame = FloorToInt(attackAnimTimer / (interval / static_cast<float>(AttackFrameCount())));
        if (frame < AttackFrameCount())
        {
            Show(attackFrames, frame);
            return;
        }
        // The cycle is over, and the same call goes on to an idle frame, so no update is left
        // without one.
        StopAttackAnimation();
    }
    // Runs only while idling, so the loop resumes where an attack broke it off.
    idleAnimTimer += deltaTime;
    Show(idleFrames, FloorToInt(idleAnimTimer * IdleFramesPerSecond) % static_cast<int>(idleFrames.size()));
}

void HeroAnimator::Show(const Frames& frames, int index)
{
    // A missing sprite leaves the previous one on screen.
    if (const Asset<Sprite>& frame = frames[static_cast<std::size_t>(index)])
        spriteRenderer->sprite = frame;
}

void HeroAnimator::StartAttackAnimation(const EnemyUnit& target)
{
    // Slash poses come first in Animate, so one left from the recovery could hide the new attack.
    hero.Skills().flowingSlash.CancelRecovery();
    Face(target);
    // Without attack frames the hero goes on idling, but still turns to the target.
    playingAttackAnim = !attackFrames.empty();
    attackAnimTimer = 0.0f;
}

void HeroAnimator::StopAttackAnimation()
{
    playingAttackAnim = false;
    attackAnimTimer = 0.0f;
}

void HeroAnimator::UpdateFacing(const GameManager& run)
{
    // An attack or a slash keeps the facing it began with, even if another enemy comes nearer.
    if (playingAttackAnim || hero.IsCastingFlowingSlash() || !spriteRenderer)
        return;

    const auto canTarget = [&](const EnemyUnit& enemy) { return run.CanHeroTarget(&hero, &enemy); };
    const HeroTargeting targeting(hero, run);
    if (const auto* target =
            targeting.FindNearest(hero.Position(), hero.stats->range, HeroTargeting::Tie::Earlier, canTarget))
        Face(*target);
}

void HeroAnimator::Face(const EnemyUnit& target)
{
    // An enemy at exactly the same x turns the hero left here, but right in FaceKnightTarget.
    LookRight(target.Position().x > hero.Position().x);
}

void HeroAnimator::FaceKnightTarget(const EnemyUnit& target)
{
    LookRight(target.Position().x >= hero.Position().x);
}

void HeroAnimator::LookRight(bool right)
{
    // Art drawn facing right is flipped to look left, and art drawn facing left is flipped to look
    // right.
    if (SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->flipX = right != spriteFacesRight;
}

bool HeroAnimator::LooksLeft() const
{
    const SpriteRenderer* renderer = spriteRenderer.Get();
    // The inverse of LookRight; without a renderer the answer is false.
    return renderer && renderer->flipX == spriteFacesRight;
}

} // namespace Keepstone

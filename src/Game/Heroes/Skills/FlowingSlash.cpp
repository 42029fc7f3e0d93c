/*
 * Lands a fixed number of strikes over a set time, on one target at a time. Begin picks the target
 * and stores the cast's numbers, Update moves the clock and lands what has fallen due, and Finish
 * drops the cast and may start a short recovery. The target is chosen again before each strike,
 * and PoseFrame reads the same clocks to pick the animation frame.
 */
#include "Game/Heroes/Skills/FlowingSlash.h"

#include "Game/Artifacts/ArtifactCombatSystem.h"
#include "Game/Heroes/ClockTolerance.h"
#include "Game/Heroes/HeroAnimator.h"
#include "Game/Heroes/HeroStatRules.h"
#include "Game/Heroes/HeroTargeting.h"
#include "Game/Heroes/HeroUnit.h"
#include "Game/Presentation/HeroEffects.h"
#include "Game/Presentation/Presentation.h"

namespace Keepstone
{
namespace
{

constexpr int StrikeCount = HeroUnit::FlowingSlashCount;
constexpr float RecoveryDuration = 0.12f;
// Keeps the frame arithmetic from dividing by zero when the duration is 0.
constexpr float MinStrikeSpacing = 0.001f;

} // namespace

// With six strikes in 1.2 s the spacing is 0.2 s. Given 8 frames and impact frame 4, 0.1 s shows
// frame 2 of the wind-up, and 0.27 s is 0.07 s past a strike, so it shows (4 + 2) % 8 = 6.
int FlowingSlash::AnimationFrameAt(float elapsed, float duration, int frameCount, int impactFrame)
{
    const float spacing = std::max(duration / StrikeCount, MinStrikeSpacing);
    const int frames = std::max(frameCount, 1);
    const int impact = Clamp(impactFrame, 0, frames - 1);
    if (elapsed + ClockTolerance < spacing)
        return std::min(impact, FloorToInt(std::max(elapsed, 0.0f) / spacing * static_cast<float>(impact)));

    const float sinceStrike = Repeat(elapsed - spacing + ClockTolerance, spacing);
    return (impact + FloorToInt(sinceStrike / spacing * static_cast<float>(frames))) % frames;
}

void FlowingSlash::Begin(GameManager& run, EnemyUnit* preferred, float seconds, float strikeDamage,
                         const CombatDamageSource& castSource, HeroStatsPtr stats)
{
    Finish(false);
    target = HeroTargeting(hero, run).SelectKnightTarget(preferred, castSource);
    if (!target)
        return;

    active = true;
    elapsed = 0.0f;
    duration = seconds;
    damage = strikeDamage;
    nextStrike = 0;
    source = castSource;
    castStats = std::move(stats);
    hero.Animator().FaceKnightTarget(*target);
    hero.Animator().StopAttackAnimation();
}

void FlowingSlash::Update(GameManager& run, float deltaTime)
{
    if (!active || run.IsBattlePaused() || !KeepGoing(run))
        return;

    elapsed = std::min(duration, elapsed + deltaTime);
    // Damage dealt by a strike can lead back here and end this slash or begin another, so the loop
    // goes on only while the same cast is active.
    const std::int64_t castId = source.CastId;
    while (std::min(NextStrikeAt(), duration) <= elapsed + ClockTolerance)
    {
        Strike(run);
        if (!active || source.CastId != castId)
            return;
        // Tested before the search for a new target, so a last strike that leaves no enemy still
        // counts as completed.
        if (nextStrike == StrikeCount)
        {
            Finish(MayStrike(run));
            return;
        }
        if (!KeepGoing(run))
            return;
    }
}

bool FlowingSlash::MayStrike(const GameManager& run) const
{
    return run.IsCombatContextCurrent(source.ContextId) && run.IsHeroDeployed(&hero);
}

bool FlowingSlash::KeepGoing(const GameManager& run)
{
    target = MayStrike(run) ? HeroTargeting(hero, run).SelectKnightTarget(target.Get(), source) : nullptr;
    if (!target)
        Finish(false);
    return active;
}

void FlowingSlash::Strike(GameManager& run)
{
    EnemyUnit& enemy = *target;
    // Finish sets castStats to null, so the strike works from its own copy.
    const HeroStatsPtr stats = castStats;
    const int index = nextStrike++;
    // The index starts at 0, so the second, fourth and sixth strikes may proc.
    const bool mayProc = index % 2 == 1;
    const ArtifactAttackPtr procs = mayProc ? run.Artifacts().CaptureSkillHit(&hero, &enemy, stats, source) : nullptr;

    hero.Animator().FaceKnightTarget(enemy);
    Presentation::Heroes().PlayFlowingSlash(hero, enemy.Position(), index, false, source.ContextId);
    const DamageRoll roll = HeroStatRules::RollDamage(damage, *stats);
    enemy.TakeDamage(roll.damage, source, false, roll.critical);
    run.Artifacts().ExecuteMainHit(procs);
}

void FlowingSlash::Finish(bool completed)
{
    // An idle slash must not stop the animation of an ordinary attack.
    if (active)
        hero.Animator().StopAttackAnimation();
    active = false;
    recovering = completed;
    recoveryElapsed = 0.0f;
    target = nullptr;
    castStats = nullptr;
}

float FlowingSlash::NextStrikeAt() const
{
    // The first strike comes one spacing after the start, and the last at the full duration.
    return duration * static_cast<float>(nextStrike + 1) / StrikeCount;
}

float FlowingSlash::TimeUntilStrike() const
{
    return std::max(NextStrikeAt() - elapsed, 0.0f);
}

void FlowingSlash::UpdateRecovery(float deltaTime)
{
    if (!recovering)
        return;
    recoveryElapsed += deltaTime;
    recovering = recoveryElapsed < RecoveryDuration;
}

std::optional<int> FlowingSlash::PoseFrame(int frameCount, int impactFrame) const
{
    if (active)
        return AnimationFrameAt(elapsed, duration, frameCount, impactFrame);
    if (!recovering)
        return std::nullopt;
    const auto framesLeft = static_cast<float>(frameCount - impactFrame);
    // With 8 frames and impact frame 4, half of the recovery gives 4 + 2 = 6; the cap holds the
    // last frame.
    return std::min(impactFrame + FloorToInt(recoveryElapsed / RecoveryDuration * framesLeft), frameCount - 1);
}

} // namespace Keepstone

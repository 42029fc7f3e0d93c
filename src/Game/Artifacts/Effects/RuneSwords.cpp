/*
 * Plays a volley of delayed strikes around a fixed point. The constructor captures the source,
 * position, range and damage per sword, Start schedules one segment for each sword, and
 * PlaySegment looks for a target only when its sword falls due. Later movement of the hero
 * therefore changes nothing.
 */
#include "Game/Artifacts/Effects/RuneSwords.h"

#include "Game/Artifacts/ArtifactArena.h"
#include "Game/Artifacts/ArtifactContext.h"
#include "Game/Heroes/HeroUnit.h"

namespace Keepstone
{
namespace
{

/// The swords belong to no single grimoire.
constexpr InstanceId SwordsItemId("psionic_grimoire:rune_swords");

constexpr int SwordCount = 3;
constexpr double FirstSwordDelay = 0.1;
constexpr double SwordInterval = 0.2;

/// All swords together deal this many times the rune power.
constexpr float TotalCoefficient = 4.0f;

} // namespace

// The total is split evenly among the swords. A rune power of 0.25 gives 0.25 * 4 / 3, so each
// sword deals about a third of the hero's damage, times the skill multiplier.
RuneSwords::RuneSwords(ArtifactArena& battlefield, ArtifactContext& clock, HeroUnit& hero, std::int64_t activeSerial,
                       float runePower, const HeroStats& stats)
    : arena(battlefield),
      context(clock),
      serial(activeSerial),
      source(CombatDamageSource::Capture(&hero, CombatDamageKind::Artifact, activeSerial, SwordsItemId)),
      origin(hero.Position()),
      range(stats.range),
      damage(stats.skillDamageMultiplier * (stats.damage * (runePower * TotalCoefficient / SwordCount)))
{
}

void RuneSwords::Start()
{
    for (int sword = 0; sword < SwordCount; ++sword)
    {
        // Due 0.1, 0.3 and 0.5 s after the start. Each entry shares ownership of this object until
        // it has played.
        const double due = context.Time() + FirstSwordDelay + SwordInterval * sword;
        context.Schedule({due, serial, SwordsItemId, sword, shared_from_this()});
    }
}

void RuneSwords::PlaySegment(int segment)
{
    const ArtifactTargets targets = arena.InCircle(source, origin, range);
    // A sword that finds nobody in range is spent without a strike. Taking the front as the
    // nearest relies on the order in which InCircle returns its targets.
    if (targets.empty())
        return;
    const ArtifactTarget& nearest = targets.front();
    arena.Strike(nearest.unit, damage, source, context.Time(), segment);
    arena.Visuals().Beam(context.Now(), origin, nearest.position, BeamStyle::RuneSword, 1);
}

} // namespace Keepstone

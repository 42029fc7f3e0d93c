/*
 * Builds the scene that the artifact tests share and turns hits into text that can be compared.
 * The engine under test is separate from the battle's own; it takes its random numbers from
 * samples and reports each resolved segment into segments, which Strikes() formats. Tests equip
 * with Wear, attack with Hit and move time with Play.
 */
#include "Game/Artifacts/ArtifactFixture.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Engine/Base/Format.h"

namespace Keepstone
{

ArtifactTest::ArtifactTest()
{
    StartOpenField();
    auto visuals = std::make_unique<ShownMarkers>();
    // The engine takes ownership of the markers below, so this pointer is valid only as long as
    // the engine lives.
    shown = visuals.get();
    engine = std::make_unique<ArtifactCombatSystem>(Battle(), std::move(visuals), [this] {
        ++samplesDrawn;
        if (samples.empty())
            return 0.0f;
        const float sample = samples.front();
        samples.pop_front();
        return sample;
    });
    engine->SegmentResolved.Listen([this](const ArtifactHitObservation& segment) { segments.push_back(segment); });

    hero = DeployHero(HeroType::IceMage, {0.0f, 0.0f});
    SetStats({.damage = Attack});
    target = SpawnDummy({4.0f, 0.0f});
    targetId = target->stableSpawnId;
}

EquippedItemPtr ArtifactTest::Wear(std::string_view id, int stage)
{
    // Equipping may replace the hero's stats, so the old ones are put back and the expected damage
    // depends on the artifact alone.
    const HeroStatsPtr stats = hero->stats;
    const EquippedItemPtr item = Staging::Wear(*hero, id, ArtifactEquipmentRules::Thresholds.at(stage));
    hero->stats = stats;
    return item;
}

void ArtifactTest::SetStats(const HeroStats& stats)
{
    hero->stats = std::make_shared<HeroStats>(stats);
}

ArtifactAttackPtr ArtifactTest::Hit(EnemyUnit& enemy)
{
    const ArtifactAttackPtr attack = engine->CaptureMainHit(hero.Get(), &enemy);
    engine->ExecuteMainHit(attack);
    return attack;
}

void ArtifactTest::Play(float seconds, float frameTime)
{
    while (seconds > 0.0f)
    {
        // The last step is cut to what remains, so the total is never overshot.
        const float step = std::min(seconds, frameTime);
        // Both clocks get the same step, the battle's first, so statuses are up to date when the
        // engine plays its events.
        Battle().Artifacts().Tick(step);
        engine->Tick(step);
        seconds -= step;
    }
}

std::vector<std::string> ArtifactTest::Strikes() const
{
    std::vector<std::string> strikes;
    strikes.reserve(segments.size());
    for (const ArtifactHitObservation& hit : segments)
    {
        // Letters count from the target's spawn id: an enemy with an id two higher is c.
        strikes.push_back(fmt::format("{:c}@{}#{}={}", 'a' + hit.EnemyId - targetId, Format::Trimmed(hit.Time, 3),
                                      hit.Segment, Format::Trimmed(hit.ActualDamage, 1)));
    }
    return strikes;
}

} // namespace Keepstone

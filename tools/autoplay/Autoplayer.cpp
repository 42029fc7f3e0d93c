/*
 * Drives a battle one frame at a time: the strategy acts on the run, the driver advances it, and
 * the new state is folded into the digest and the figures. PlayUntil repeats that step until a
 * condition holds, and PlayToEnd uses the end of the run as the condition. Peaks and outcomes are
 * gathered along the way, because the final state no longer shows them; Result joins them with
 * what the run itself still knows.
 */
#include "autoplay/Autoplayer.h"

#include "Core/Equipment/ArtifactEquipmentRules.h"
#include "Engine/Base/Format.h"
#include "Game/Run/GameManager.h"
#include "driver/GameDriver.h"

#include <fmt/core.h>

namespace Keepstone
{

namespace
{

constexpr float LongestRunSeconds = 4.0f * 60.0f * 60.0f;

std::string_view MiniBossText(MiniBossOutcome outcome)
{
    switch (outcome)
    {
    case MiniBossOutcome::Killed:
        return "killed";
    case MiniBossOutcome::Survived:
        return "survived";
    case MiniBossOutcome::Unmet:
        break;
    }
    return "unmet";
}

int HighestArtifactStage(const GameManager& run)
{
    int stage = 0;
    for (const EquippedItemPtr& item : run.EnumerateOwnedEquipment())
        stage = std::max(stage, ArtifactEquipmentRules::GetStage(item));
    return stage;
}

} // namespace

std::string AutoplayResult::ToJson() const
{
    // Doubled braces are fmt's escape for a single one. The digest is written as a string of 16
    // hex digits, because many JSON readers hold numbers as doubles, which cannot represent every
    // 64-bit value.
    std::string waveList;
    for (const WaveRecord& record : waves)
    {
        waveList += fmt::format(R"({}{{"wave":{},"start":{},"gold":{},"earned":{},"pressure":{},"peak":{}}})",
                                waveList.empty() ? "" : ",", record.wave, Format::Fixed(record.startSeconds, 2),
                                record.goldAtStart, record.goldEarned, record.pressureAtStart, record.peakPressure);
    }
    return fmt::format(R"({{"outcome":"{}","wave":{},"seconds":{},"bossSeconds":{},"peakPressure":{},)"
                       R"("miniBoss":"{}","artifactStage":{},"heroes":{},"digest":"{:016x}","waves":[{}]}})",
                       victory ? "victory" : "defeat", wave, Format::Fixed(seconds, 2), Format::Fixed(bossSeconds, 2),
                       peakPressure, MiniBossText(miniBoss), artifactStage, heroes, digest, waveList);
}

Autoplayer::Autoplayer(GameDriver& gameDriver, const AutoplayOptions& options)
    : driver(gameDriver),
      run(GameManager::Instance()),
      strategy(CreateStrategy(options.strategy, {options.seed, options.firstHero})),
      frameTime(1.0f / static_cast<float>(options.framesPerSecond))
{
    // The order matters: a missing run is caught before it is dereferenced, and the seed is set
    // before any frame is stepped here.
    if (!run || !run->IsEnabled() || !run->SetRunSeed(options.seed))
        throw std::runtime_error("there is no fresh battle to play");
    // Each cycle is taken to double the speed, starting from 1: none for 1, one for 2, two for 4.
    for (int speed = 1; speed < options.speed; speed *= 2)
        run->CycleBattleSpeed();
    if (options.checkInvariants)
        invariants = std::make_unique<RunInvariants>(*run);
}

void Autoplayer::Step()
{
    if (invariants)
        invariants->BeforeDecision();
    strategy->Act(*run);
    if (invariants)
        invariants->AfterDecision();
    // Read after the decision, so that what the strategy spends in Act does not hide what the
    // frame brings in.
    const int goldBeforeFrame = run->Gold();
    driver.Step(1, frameTime);
    if (invariants)
        invariants->AfterFrame();

    digest.Fold(*run);
    Record(goldBeforeFrame);
}

void Autoplayer::Record(int goldBeforeFrame)
{
    const int pressure = run->GetMonsterPressure();
    peakPressure = std::max(peakPressure, pressure);
    bossSeconds = std::max(bossSeconds, run->BossBattleElapsed());

    // The record opens after the frame that changed the wave, and that frame's gain counts towards
    // it. With 100 gold before and 130 after, it starts at 130 with 30 earned.
    if (const int wave = run->CurrentWaveNumber(); wave > 0 && (waves.empty() || waves.back().wave != wave))
        waves.push_back({wave, run->Elapsed(), run->Gold(), 0, pressure, pressure});
    if (!waves.empty())
    {
        WaveRecord& record = waves.back();
        record.goldEarned += std::max(run->Gold() - goldBeforeFrame, 0);
        record.peakPressure = std::max(record.peakPressure, pressure);
    }

    // The stage outlives a boss that dies in time, and one that outlives the stage stays on the road.
    if (run->IsMiniBossStageActive())
    {
        // The stage can be active before its boss is there, so an absent boss counts as killed
        // only once it has been seen. The first verdict stands.
        if (run->ActiveMiniBoss() != nullptr)
            miniBossSeen = true;
        else if (miniBossSeen && miniBoss == MiniBossOutcome::Unmet)
            miniBoss = MiniBossOutcome::Killed;
    }
    else if (miniBossSeen && miniBoss == MiniBossOutcome::Unmet)
        miniBoss = MiniBossOutcome::Survived;

    // A maximum over time, so selling the artifact does not lower it.
    artifactStage = std::max(artifactStage, HighestArtifactStage(*run));
}

bool Autoplayer::PlayUntil(const std::function<bool(const GameManager&)>& condition)
{
    // Counts frames of game time, not real time: at 60 a second the limit is 864,000 steps. The
    // condition is tested first, so it wins even on the frame that ends the run.
    for (int framesLeft = RoundToInt(LongestRunSeconds / frameTime); !condition(*run); --framesLeft)
    {
        if (run->GameOver())
            return false;
        if (framesLeft == 0)
            throw std::runtime_error("the run does not end");
        Step();
    }
    return true;
}

AutoplayResult Autoplayer::PlayToEnd()
{
    PlayUntil(&GameManager::GameOver);
    return Result();
}

AutoplayResult Autoplayer::Result() const
{
    return {.victory = run->Victory(),
            .wave = run->CurrentWaveNumber(),
            .seconds = run->Elapsed(),
            .bossSeconds = bossSeconds,
            .peakPressure = peakPressure,
            .miniBoss = miniBoss,
            .artifactStage = artifactStage,
            .heroes = static_cast<int>(run->Heroes().size()),
            .digest = digest.Value(),
            .waves = waves};
}

} // namespace Keepstone

/// Plays the running battle with a strategy, frame by frame, and keeps its figures.
/// The same options always give the same run, whatever shows it.
///
///     Autoplayer player(driver, {.strategy = "expert", .seed = 7});
///     player.PlayUntil([](const GameManager& run) { return run.CurrentWaveNumber() == 24; });
#pragma once

#include "Engine/Base/Handle.h"
#include "autoplay/RunDigest.h"
#include "autoplay/RunInvariants.h"
#include "autoplay/Strategy.h"

#include <functional>
#include <string>
#include <vector>

namespace Keepstone
{

class GameDriver;

struct AutoplayOptions
{
    std::string strategy = "expert";
    int seed = 1; ///< Of the run and of the strategy.
    std::optional<HeroType> firstHero{};
    int speed = 1; ///< 1, 2 or 4.
    int framesPerSecond = 60;
    bool checkInvariants = false; ///< Around every frame; a broken one throws InvariantBroken.
};

/// How one wave went, from its start to the start of the next or the end of the run.
struct WaveRecord
{
    int wave = 0;
    float startSeconds = 0.0f;
    int goldAtStart = 0;
    int goldEarned = 0; ///< By kills, stages and sales; spending is not subtracted.
    int pressureAtStart = 0;
    int peakPressure = 0;
};

enum class MiniBossOutcome
{
    Unmet,
    Killed,   ///< Within its time.
    Survived, ///< Its time ran out.
};

struct AutoplayResult
{
    bool victory = false;
    int wave = 0;
    float seconds = 0.0f; ///< On the run clock.
    float bossSeconds = 0.0f;
    int peakPressure = 0;
    MiniBossOutcome miniBoss = MiniBossOutcome::Unmet;
    int artifactStage = 0; ///< The highest that any artifact reached.
    int heroes = 0;
    uint64_t digest = 0;
    std::vector<WaveRecord> waves;

    /// One line.
    std::string ToJson() const;
};

class Autoplayer
{
public:
    /// The battle must have taken its first frame, and not yet begun its first wave. Throws otherwise.
    Autoplayer(GameDriver& gameDriver, const AutoplayOptions& options);

    /// One decision and one frame.
    void Step();

    /// False when the run ended first. Throws when it goes on for hours without doing either.
    bool PlayUntil(const std::function<bool(const GameManager&)>& condition);
    AutoplayResult PlayToEnd();

    /// The figures so far.
    AutoplayResult Result() const;

private:
    void Record(int goldBeforeFrame);

    GameDriver& driver;
    Handle<GameManager> run;
    std::unique_ptr<Strategy> strategy;
    float frameTime;
    RunDigest digest;
    std::unique_ptr<RunInvariants> invariants;
    float bossSeconds = 0.0f;
    int peakPressure = 0;
    MiniBossOutcome miniBoss = MiniBossOutcome::Unmet;
    bool miniBossSeen = false;
    int artifactStage = 0;
    std::vector<WaveRecord> waves;
};

} // namespace Keepstone

#include "autoplay/Autoplayer.h"

#include "Engine/Base/Format.h"
#include "Game/Run/GameManager.h"
#include "driver/GameDriver.h"

#include <fmt/core.h>

namespace Keepstone
{

namespace
{

constexpr float LongestRunSeconds = 4.0f * 60.0f * 60.0f;

} // namespace

std::string AutoplayResult::ToJson() const
{
    return fmt::format(
        R"({{"outcome":"{}","wave":{},"seconds":{},"bossSeconds":{},"peakPressure":{},"digest":"{:016x}"}})",
        victory ? "victory" : "defeat", wave, Format::Fixed(seconds, 2), Format::Fixed(bossSeconds, 2), peakPressure,
        digest);
}

Autoplayer::Autoplayer(GameDriver& gameDriver, const AutoplayOptions& options)
    : driver(gameDriver),
      run(GameManager::Instance()),
      strategy(CreateStrategy(options.strategy, {options.seed, options.firstHero})),
      frameTime(1.0f / static_cast<float>(options.framesPerSecond))
{
    if (!run || !run->IsEnabled() || !run->SetRunSeed(options.seed))
        throw std::runtime_error("there is no fresh battle to play");
    for (int speed = 1; speed < options.speed; speed *= 2)
        run->CycleBattleSpeed();
}

void Autoplayer::Step()
{
    strategy->Act(*run);
    driver.Step(1, frameTime);

    digest.Fold(*run);
    peakPressure = std::max(peakPressure, run->GetMonsterPressure());
    bossSeconds = std::max(bossSeconds, run->BossBattleElapsed());
}

bool Autoplayer::PlayUntil(const std::function<bool(const GameManager&)>& condition)
{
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
    return {run->Victory(), run->CurrentWaveNumber(), run->Elapsed(), bossSeconds, peakPressure, digest.Value()};
}

} // namespace Keepstone

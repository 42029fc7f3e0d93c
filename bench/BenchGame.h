// The whole game without a window, and the fights that the benchmarks measure in it.
#pragma once

#include "App/GameSetup.h"
#include "autoplay/Autoplayer.h"
#include "driver/GameDriver.h"

#include <span>

namespace Keepstone
{

class BenchGame : public GameDriver
{
public:
    /// Starts in that scene and takes its first frame.
    explicit BenchGame(std::string_view scene, Vec2i screenSize = {1920, 1080}, const GameParts& parts = {});

    /// Lets the expert play at speed 4 until that wave has begun.
    void PlayToWave(int wave);

    /// Twelve heroes of the highest level, with six of these artifacts each at their last stage, against so many
    /// enemies that do not die, spread over the roads. At speed 4.
    void StageHeavyFight(std::span<const std::string_view> artifacts, int enemyCount);
};

} // namespace Keepstone

// The cost of a whole frame on the game's thread, up to the finished vertex buffers. An iteration is a frame.
#include "FrameBench.h"

#include "Allocations.h"
#include "BenchGame.h"
#include "Core/Data/EquipmentIds.h"
#include "driver/OnScreen.h"
#include "driver/Staging.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace Keepstone
{
namespace
{

constexpr int FramesPerSecond = 60;
constexpr int FramesPerMinute = 60 * FramesPerSecond;
constexpr int LateWave = 24;
constexpr int HeavyEnemyCount = 150;

// Sorts its own copy, so the caller's order in time survives for the per-minute means. The rank is
// rounded down: of 600 values, 0.99 * 599 = 593.01 picks index 593. Needs at least one value,
// since the size less one would wrap around.
double Percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Needs at least one value; none would give 0 / 0.
double Mean(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// Returns each frame's milliseconds.
std::vector<double> MeasureFrames(benchmark::State& state, BenchGame& game)
{
    std::vector<double> milliseconds;
    std::vector<double> allocations;
    std::vector<double> drawCalls;
    std::vector<double> enemies;
    while (state.KeepRunning())
    {
        // Only the frame lies between the two readings of the clock and of the counter. The
        // vectors grow after both, so their own allocations are not charged to a frame.
        const int64_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        const DrawList& frame = game.StepAndDraw();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

        allocations.push_back(static_cast<double>(AllocationCount() - allocationsBefore));
        milliseconds.push_back(elapsed.count());
        drawCalls.push_back(static_cast<double>(frame.Batches().size()));
        enemies.push_back(static_cast<double>(Staging::Battle().Enemies().size()));
    }
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["median_allocations"] = Percentile(allocations, 0.5);
    // A fraction of 1 picks the last sorted value, the maximum.
    state.counters["most_draw_calls"] = Percentile(drawCalls, 1.0);
    state.counters["enemies"] = Mean(enemies);
    return milliseconds;
}

void LateFight(benchmark::State& state)
{
    // Building the game and playing up to the wave happen before the first KeepRunning call, so
    // they are not timed.
    BenchGame game(BattleScene);
    game.PlayToWave(LateWave);
    MeasureFrames(state, game);
}

void PausedShop(benchmark::State& state)
{
    BenchGame game(BattleScene);
    game.PlayToWave(LateWave);
    game.StepSeconds(5);
    game.Click(OnScreen::PointOf("OpenShop"));
    game.StepSeconds(1);
    // Without this check a missed click would report an ordinary fight under the paused shop's
    // name.
    if (!Staging::Battle().IsShopOpen())
        throw std::runtime_error("the shop did not open");
    MeasureFrames(state, game);
}

void HeavyFight(benchmark::State& state, const std::vector<std::string_view>& artifacts, int enemyCount)
{
    BenchGame game(BattleScene);
    game.StageHeavyFight(artifacts, enemyCount);
    const std::vector<double> frames = MeasureFrames(state, game);
    // Exactly one minute of frames gives no comparison, so the 3600-frame scenes skip these
    // counters. A scene of 18000 frames compares its first 3600 with its last 3600, which shows
    // whether a long fight gets slower. The names fit that length: with another number of frames,
    // the second figure is simply the last minute.
    if (frames.size() > FramesPerMinute)
    {
        state.counters["first_minute_ms"] = Mean(std::span(frames).first(FramesPerMinute));
        state.counters["fifth_minute_ms"] = Mean(std::span(frames).last(FramesPerMinute));
    }
}

} // namespace

void RegisterFrameBenchmarks(std::optional<int> frames)
{
    using namespace EquipmentIds;
    using Artifacts = std::vector<std::string_view>;
    const Artifacts mixed{ElectricBlade, HurricaneArrow,     FlameSword,      FrostBow,
                          Earthsplitter, PhantomDoubleBlade, HunterKingSigil, PsionicGrimoire};
    // Registers a scene with its own frame count, which `frames` overrides for all of them. The
    // benchmark keeps copies of the arguments, because it runs after this function has returned.
    const auto add = [frames](const char* name, int sceneFrames, auto... args) {
        benchmark::RegisterBenchmark(name, args...)
            ->Iterations(frames.value_or(sceneFrames))
            ->Unit(benchmark::kMillisecond);
    };

    add("frame/late", 10 * FramesPerSecond, LateFight);
    add("frame/paused", 10 * FramesPerSecond, PausedShop);
    add("frame/heavy/mixed", FramesPerMinute, HeavyFight, mixed, HeavyEnemyCount);
    // The same fight with 600 enemies, to set the cost of a crowd against the 150 above.
    add("frame/heavy/mixed/600", FramesPerMinute, HeavyFight, mixed, 4 * HeavyEnemyCount);
    // A list of one artifact fills all of a hero's places with it, which isolates its cost.
    add("frame/heavy/hurricane", 5 * FramesPerMinute, HeavyFight, Artifacts{HurricaneArrow}, HeavyEnemyCount);
    add("frame/heavy/frost", 5 * FramesPerMinute, HeavyFight, Artifacts{FrostBow}, HeavyEnemyCount);
    add("frame/heavy/fire", 5 * FramesPerMinute, HeavyFight, Artifacts{FlameSword}, HeavyEnemyCount);
}

} // namespace Keepstone

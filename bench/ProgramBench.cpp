// The game as a whole: start-up, memory, drawing on the real device, and a run without a window.
#include "BenchGame.h"
#include "Game/Run/GameManager.h"
#include "Platform/GlesDisplay.h"
#include "Platform/Window.h"
#include "driver/OnScreen.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace Keepstone
{
namespace
{

constexpr double Megabyte = 1024.0 * 1024.0;
constexpr int MidRunWave = 14;

/// The game on a real graphics device.
struct ShownGame
{
    ShownGame(std::string_view scene, Vec2i size) : window({.size = size, .offscreen = true}), game(scene, size) {}

    // Passes the display to the step and then waits for the device, so that a timed frame includes
    // its drawing.
    void ShowFrame()
    {
        game.runtime.Step(GameDriver::FrameTime, &display);
        GlesDisplay::Finish();
    }

    // The scene loads while frames go by, so frames are shown until the path changes. Call it from
    // another scene: if the battle is already the current one, the path matches at once and
    // nothing is waited for.
    void EnterBattle()
    {
        World::Get().LoadSceneAsync(BattleScene);
        while (World::Get().ScenePath() != BattleScene)
            ShowFrame();
        ShowFrame();
        ShowFrame(); // The one with the minimap.
    }

    // The order matters: the display is built on the window, and destruction runs backwards, so
    // the game goes first and the window last.
    Window window;
    GlesDisplay display{window};
    BenchGame game;
};

double ResidentMegabytes()
{
    double pages = 0.0;
    // The first field is the total size and the second the resident pages; reading both into one
    // variable keeps the second. With pages of 4096 bytes, 25600 of them are 100 MB. If the file
    // cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

void FirstMenuFrame(benchmark::State& state)
{
    // Declared outside the loop so that taking the game down happens after the timing has stopped.
    // The time covers the window, the display, the game's start and its first frame.
    std::optional<ShownGame> shown;
    while (state.KeepRunning())
        shown.emplace(MainMenuScene, Vec2i(1920, 1080)).ShowFrame();
}

void MenuToBattle(benchmark::State& state)
{
    // The menu is up before the timing starts, so only the way into the battle is measured. One
    // iteration is all it can do, as a second would begin in the battle.
    ShownGame shown(MainMenuScene, {1920, 1080});
    shown.ShowFrame();
    while (state.KeepRunning())
        shown.EnterBattle();
}

/// After the menu, a fight and the recruit page, which between them draw from every atlas.
void TextureMemory(benchmark::State& state)
{
    ShownGame shown(MainMenuScene, {1920, 1080});
    while (state.KeepRunning())
    {
        shown.EnterBattle();
        shown.game.PlayToWave(MidRunWave);
        // The autoplayer steps the game without the display, so the fight reaches the device only
        // through these frames. The same holds for the recruit page and the single frame after it.
        for (int frame = 0; frame < 180; ++frame)
            shown.ShowFrame();
        shown.game.Click(OnScreen::PointOf("OpenRecruit"));
        shown.game.StepSeconds(1);
        shown.ShowFrame();
    }
    state.counters["MB"] = static_cast<double>(shown.display.TextureBytes()) / Megabyte;
}

// Plays a little, restarts and notes the resident memory, over and over in one process. Memory
// that each restart fails to give back shows as a gap between the two counters.
void Retries(benchmark::State& state)
{
    ShownGame shown(BattleScene, {1280, 720});
    std::vector<double> resident;
    while (state.KeepRunning())
    {
        shown.game.PlayToWave(4);
        GameManager::Instance()->RestartGame();
        for (int frame = 0; frame < 3; ++frame)
            shown.ShowFrame();
        resident.push_back(ResidentMegabytes());
    }
    // The second try is the baseline, so that what the first one loads and keeps does not count as
    // growth. It needs at least two iterations: at() throws otherwise.
    state.counters["MB_after_second"] = resident.at(1);
    state.counters["MB_after_last"] = resident.back();
}

/// The pixels that a frame's triangles cover, as a share of the screen: all of them, and those drawn with blending.
struct Overdraw
{
    double covered = 0.0;
    double blended = 0.0;
};

// Adds up the triangles' areas from the draw list, without asking the device. Overlapping
// triangles count each time: two quads that each fill the screen give 2.0.
Overdraw OverdrawOf(const DrawList& frame, Vec2i screenSize)
{
    const std::span<const Vertex> vertices = frame.Vertices();
    const std::span<const uint32_t> indices = frame.Indices();
    Overdraw overdraw;
    for (const DrawList::Pass& pass : frame.Passes())
    {
        // From view units to pixels: a view of 640x360 in a viewport of 1280x720 gives a scale of
        // 2, hence four times the area. The view's origin can be left out, since only differences
        // between corners are used.
        const Vec2 scale = pass.viewport.Size() / pass.view.Size();
        for (const DrawList::Batch& batch : frame.Batches().subspan(pass.firstBatch, pass.batchCount))
        {
            double pixels = 0.0;
            for (size_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 3)
            {
                const Vec2 a = vertices[indices[index]].position * scale;
                const Vec2 b = vertices[indices[index + 1]].position * scale;
                const Vec2 c = vertices[indices[index + 2]].position * scale;
                // Half the cross product of two edges: corners at (0, 0), (10, 0) and (0, 10) give
                // 50 pixels. The sign depends on the winding, so it is dropped.
                pixels += 0.5 * std::abs(double{(b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)});
            }
            overdraw.covered += pixels;
            overdraw.blended += batch.state.opaque ? 0.0 : pixels;
        }
    }
    const double screenPixels = static_cast<double>(screenSize.x) * screenSize.y;
    return {overdraw.covered / screenPixels, overdraw.blended / screenPixels};
}

void RasterisedBattle(benchmark::State& state)
{
    constexpr Vec2i ScreenSize{1280, 720};
    ShownGame shown(BattleScene, ScreenSize);
    shown.game.PlayToWave(MidRunWave);
    // Shows a second's worth of frames before the timing, so that the first use of textures is not
    // measured.
    for (int frame = 0; frame < 60; ++frame)
        shown.ShowFrame();
    while (state.KeepRunning())
        shown.ShowFrame();
    // A rate is divided by the measured time, here real time: 400 frames in 8 s are shown as 50.
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};

    // Takes one more frame after the loop, so that working out the overdraw is not timed.
    const Overdraw overdraw = OverdrawOf(shown.game.StepAndDraw(), ScreenSize);
    state.counters["overdraw"] = overdraw.covered;
    state.counters["blended_overdraw"] = overdraw.blended;
}

void AutoplayedRun(benchmark::State& state)
{
    double runSeconds = 0.0;
    while (state.KeepRunning())
    {
        // Each iteration builds a new game, so the figures include its start.
        BenchGame game(BattleScene, {1920, 1080}, GameParts::RulesOnly());
        runSeconds += Autoplayer(game, {}).PlayToEnd().seconds;
    }
    // Seconds of play per real second: 600 played in 2 s are shown as 300.
    state.counters["game_seconds"] = {runSeconds, benchmark::Counter::kIsRate};
}

// The count is a template argument because Apply takes a plain function, which has no other way to
// receive it.
template <int Count>
void Times(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(Count)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FirstMenuFrame)->Name("start/first_menu_frame")->Apply(Times<1>);
BENCHMARK(MenuToBattle)->Name("start/menu_to_battle")->Apply(Times<1>);
BENCHMARK(TextureMemory)->Name("memory/textures")->Apply(Times<1>);
BENCHMARK(Retries)->Name("memory/retries")->Apply(Times<50>);
BENCHMARK(RasterisedBattle)->Name("raster/1280x720")->Apply(Times<400>);
BENCHMARK(AutoplayedRun)->Name("autoplay/effects_off")->Apply(Times<3>);

} // namespace
} // namespace Keepstone

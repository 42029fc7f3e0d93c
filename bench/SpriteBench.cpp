// Our sprite path against SDL's own renderer, on the same device. Every frame is waited for.
#include "Engine/Base/Random.h"
#include "Engine/Render/DrawList.h"
#include "Platform/GlesDisplay.h"
#include "Platform/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <ctime>

namespace Keepstone
{
namespace
{

constexpr Vec2i ScreenSize{1920, 1080};
constexpr int TextureSide = 96;

/// A disc with a soft edge.
Bitmap MakePicture()
{
    Bitmap picture{Vec2i(TextureSide)};
    for (int index = 0; index < TextureSide * TextureSide; ++index)
    {
        // Maps the pixel to -1 to 1 around the center: column 0 gives -1 and column 48 gives 0.
        // The alpha is then full up to 0.75 of the radius and falls to nothing at the edge; at
        // 0.875 it is 4 - 3.5 = 0.5, stored as 127.
        const Vec2 offCenter = Vec2(Vec2i(index % TextureSide, index / TextureSide)) / (TextureSide / 2.0f) - 1.0f;
        picture.pixels.insert(picture.pixels.end(),
                              {240, 200, 90, static_cast<uint8_t>(255.0f * Clamp01(4.0f - 4.0f * Length(offCenter)))});
    }
    return picture;
}

// Adds whole seconds and nanoseconds as milliseconds: 2 s and 500000 ns give 2000.5.
double CpuMilliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

/// The device's own threads draw what the submitting one sends them: their time is the other half of the cost.
class DeviceTime
{
public:
    explicit DeviceTime(benchmark::State& measured) : state(measured), start(OthersMilliseconds()) {}
    // A copy would write the counter a second time from its own destructor.
    DeviceTime(const DeviceTime&) = delete;
    DeviceTime& operator=(const DeviceTime&) = delete;

    // Writes the counter when the scope ends, after the loop, when the number of iterations is
    // final.
    ~DeviceTime()
    {
        state.counters["device_cpu_ms"] = (OthersMilliseconds() - start) / static_cast<double>(state.iterations());
    }

private:
    // The process's CPU time less the calling thread's: 900 ms in all and 300 ms here leave 600 ms
    // for the other threads. It must be read on the same thread at both ends.
    static double OthersMilliseconds()
    {
        return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    }

    benchmark::State& state;
    double start;
};

// The fixed seed gives both renderers the same sprites in the same places. The benchmark's first
// argument is the count, the second the side in pixels.
std::vector<Rect> Scatter(const benchmark::State& state)
{
    Random random(1);
    const auto side = static_cast<float>(state.range(1));
    std::vector<Rect> sprites(static_cast<size_t>(state.range(0)));
    for (Rect& sprite : sprites)
    {
        // Keeps the whole sprite on the screen: with a side of 96, x goes no further than 1824.
        const float x = random.Range(0.0f, ScreenSize.x - side);
        sprite = {x, random.Range(0.0f, ScreenSize.y - side), side, side};
    }
    return sprites;
}

void Ours(benchmark::State& state)
{
    Window window({.size = ScreenSize, .offscreen = true});
    GlesDisplay display(window);
    const TexturePage page(MakePicture());
    const std::vector<Rect> sprites = Scatter(state);
    const Rect screen = Rect::FromMinMax({}, ScreenSize);

    DrawList list;
    // Declared last, so it is destroyed first: neither the setup above nor the release of the
    // page, display and window enters its figure.
    const DeviceTime deviceTime(state);
    while (state.KeepRunning())
    {
        list.Clear();
        list.BeginPass(screen, screen, Color::Black());
        for (const Rect& sprite : sprites)
        {
            // Asked for again with each sprite, so the cost of looking up the texture is part of
            // the measurement.
            const Brush brush = list.Use(&page);
            // The texture rectangle starts at 1 with a height of -1, so it is read from the far
            // edge back to 0.
            list.AddQuad(Affine{}, {sprite, {0.0f, 1.0f, 1.0f, -1.0f}}, brush.Shade(Color::White()), brush.extra);
        }
        display.Present(list);
        GlesDisplay::Finish();
    }
}

void Sdl(benchmark::State& state)
{
    // Declared first so that it outlives SDL's own window and renderer below.
    const Window keepsVideoUp({.size = {1, 1}, .offscreen = true});
    // Hints must come before what they affect: the driver and batching are read when the renderer
    // is created, the scale quality when the texture is.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Naming a driver makes SDL turn batching off unless it is asked for, which would make the
    // comparison unfair.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow("", 0, 0, ScreenSize.x, ScreenSize.y, SDL_WINDOW_OPENGL), SDL_DestroyWindow);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateRenderer(window.get(), -1, 0),
                                                                          SDL_DestroyRenderer);
    SDL_RendererInfo info{};
    // The hint is only a preference, and SDL may settle on another driver, whose figures would say
    // nothing here.
    if (SDL_GetRendererInfo(renderer.get(), &info) != 0 || std::string_view(info.name) != "opengles2")
        throw std::runtime_error("SDL's opengles2 renderer is not available");

    // Needs no release of its own: destroying the renderer frees its textures.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TextureSide, TextureSide);
    SDL_UpdateTexture(texture, nullptr, MakePicture().pixels.data(), 4 * TextureSide);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::vector<Rect> sprites = Scatter(state);

    const DeviceTime deviceTime(state);
    while (state.KeepRunning())
    {
        SDL_RenderClear(renderer.get());
        for (const Rect& sprite : sprites)
        {
            const SDL_FRect target{sprite.x, sprite.y, sprite.width, sprite.height};
            SDL_RenderCopyF(renderer.get(), texture, nullptr, &target);
        }
        // The copies are only queued until now. Without the flush, the wait below could return
        // before they were submitted.
        SDL_RenderFlush(renderer.get());
        GlesDisplay::Finish();
    }
}

void Configure(benchmark::internal::Benchmark* benchmark)
{
    // Many tiny sprites weigh the cost per sprite, few large ones the cost per pixel: 20000 * 4 is
    // 80000 pixels, 2000 * 9216 is over 18 million.
    benchmark->ArgNames({"count", "pixels"})->Args({20000, 2})->Args({2000, 96});
    benchmark->UseRealTime()->MinWarmUpTime(0.5)->MinTime(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Ours)->Name("sprites/ours")->Apply(Configure);
BENCHMARK(Sdl)->Name("sprites/sdl")->Apply(Configure);

} // namespace
} // namespace Keepstone

/*
 * Prepares the platform settings and the game, opens a scene in it, and passes each shot to the
 * photographer before reporting text faults on standard error. It also holds the table that
 * Scenario constants fill before main runs.
 */
#include "shots/Studio.h"

#include "driver/OnScreen.h"

#include <fmt/core.h>

namespace Keepstone
{
namespace
{

// As fractions of the screen's height.
constexpr float NotchDepth = 0.09f;
constexpr float GestureBarDepth = 0.03f;

constexpr int SettlingFrames = 3;

} // namespace

Studio::Studio(PatchedFiles& resourceFiles, Vec2i screenSize, bool mobile, Photographer camera)
    : GameDriver(resourceFiles), files(resourceFiles), photographer(std::move(camera))
{
    platform.batchMode = false;
    platform.screenSize = screenSize;
    if (mobile)
    {
        // At 1920 by 1080 the notch takes 97.2 and the bar 32.4, rounded to 97 and 32, so the safe
        // area runs from (97, 32) to (1920, 1080).
        const auto height = static_cast<float>(screenSize.y);
        platform.kind = PlatformKind::Android;
        platform.touchSupported = true;
        platform.safeArea =
            Rect::FromMinMax({std::round(height * NotchDepth), std::round(height * GestureBarDepth)}, screenSize);
    }
    SetUpGame(runtime);
}

void Studio::Open(std::string_view scenePath)
{
    if (!runtime.Start(scenePath))
        throw ContentError("the scenario's scene is missing");
    Step(SettlingFrames);
}

void Studio::Shoot(std::string_view name)
{
    photographer(runtime, name);
    for (const std::string& text : OnScreen::TruncatedTexts())
        fmt::print(stderr, "{}: cut off: \"{}\"\n", name, text);
    for (const std::string& text : OnScreen::TextsWithMissingGlyphs())
        fmt::print(stderr, "{}: missing a glyph: \"{}\"\n", name, text);
}

std::map<std::string_view, void (*)(Studio&)>& Scenario::All()
{
    // A local static is built on first use, so it exists for whichever file's scenario is
    // constructed first.
    static std::map<std::string_view, void (*)(Studio&)> scripts;
    return scripts;
}

} // namespace Keepstone

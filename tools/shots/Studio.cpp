#include "shots/Studio.h"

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

std::map<std::string_view, void (*)(Studio&)>& Scenario::All()
{
    static std::map<std::string_view, void (*)(Studio&)> scripts;
    return scripts;
}

} // namespace Keepstone

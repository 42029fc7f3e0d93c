/*
 * Plays three walk animations side by side and lets a toolbar control them. OnStart puts each
 * actor into its state, OnGui changes the pause, mirror and frame rate fields, and OnFrame carries
 * those fields to the animators and the mirrored sprite. The buttons therefore never touch an
 * actor directly.
 */
#include "Preview/GoblinWalkPreviewStage.h"

#include "Engine/Base/Format.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/Fields.h"

namespace Keepstone
{
namespace
{

/// The GUI is laid out for a screen this wide, and scaled within these bounds.
constexpr float LayoutWidth = 1200.0f;
constexpr float MinScale = 0.65f;
constexpr float MaxScale = 2.0f;
constexpr float ToolbarWidth = 620.0f;
/// How far below an actor its caption hangs, in world units.
constexpr float CaptionDrop = 0.48f;

} // namespace

float GoblinWalkPreviewStage::RoundFramesPerSecond(float value)
{
    return static_cast<float>(RoundToInt(value));
}

void GoblinWalkPreviewStage::Describe(Fields& fields)
{
    fields("previewCamera", previewCamera);
    fields("actors", actors);
    fields("horizontalRenderer", horizontalRenderer);
    fields("framesPerSecond", framesPerSecond);
    fields("paused", paused);
    fields("mirrored", mirrored);
}

void GoblinWalkPreviewStage::OnStart()
{
    // The actor list is filled from the scene and may differ in length from the states, so both
    // limits apply.
    for (size_t index = 0; index < actors.size() && index < States.size(); ++index)
    {
        if (SpriteAnimator* actor = actors[index].Get())
        {
            // On unscaled time the preview keeps walking whatever the game's time scale is.
            actor->updateMode = AnimatorUpdateMode::UnscaledTime;
            actor->culling = AnimatorCulling::AlwaysAnimate;
            actor->Play(States[index], 0.0f);
        }
    }
}

void GoblinWalkPreviewStage::OnFrame()
{
    for (const Handle<SpriteAnimator>& handle : actors)
    {
        if (SpriteAnimator* actor = handle.Get())
            actor->speed = paused ? 0.0f : framesPerSecond / AuthoredFramesPerSecond;
    }
    if (SpriteRenderer* renderer = horizontalRenderer.Get())
        renderer->flipX = mirrored;
}

void GoblinWalkPreviewStage::OnGui(ImmediateGui& gui)
{
    const Vec2 screen = gui.ScreenSize();
    // A screen 1920 wide gives a scale of 1.6 and a layout 1200 wide, with the toolbar starting at
    // 290. At 600 the ratio of 0.5 is raised to 0.65.
    const float scale = Clamp(screen.x / LayoutWidth, MinScale, MaxScale);
    gui.SetScale(scale);
    const float width = screen.x / scale - 20.0f;
    const float left = (screen.x / scale - ToolbarWidth) / 2.0f;

    gui.Label({10, 16, width, 40}, "GOBLIN INFANTRY - WALK PREVIEW",
              {.fontSize = 25, .alignment = TextAlignment::MiddleCenter, .bold = true});
    gui.Label({10, 57, width, 30}, "3 directions / 6 frames each / horizontal mirroring",
              {.fontSize = 15, .alignment = TextAlignment::MiddleCenter});
    if (gui.Button({left, 100, 100, 30}, paused ? "Resume" : "Pause"))
        paused = !paused;
    mirrored = gui.Toggle({left + 120, 105, 160, 25}, mirrored, "Mirror horizontal");
    gui.Label({left + 285, 104, 90, 25}, Format::Fixed(framesPerSecond, 0) + " FPS");
    // Rounded on every pass, so the field stays whole while the slider is dragged: 12.4 is kept as
    // 12.
    framesPerSecond = RoundFramesPerSecond(
        gui.Slider({left + 375, 110, 225, 20}, framesPerSecond, MinFramesPerSecond, MaxFramesPerSecond));

    const Camera* camera = previewCamera.Get();
    if (camera == nullptr)
        return;
    for (size_t index = 0; index < actors.size() && index < Labels.size(); ++index)
    {
        const SpriteAnimator* actor = actors[index].Get();
        if (actor == nullptr)
            continue;
        // Screen points count up from the bottom and GUI positions down from the top, hence the
        // flip below. Dividing by the scale turns pixels into layout units, and 140 is half the
        // caption's width, which centres it.
        const Vec2 point = camera->WorldToScreen(actor->Object().Position() - Vec3(0.0f, CaptionDrop, 0.0f));
        const std::string_view caption = index == 0 ? (mirrored ? "LEFT (MIRRORED)" : "RIGHT") : Labels[index];
        gui.Label({point.x / scale - 140.0f, (screen.y - point.y) / scale, 280, 35}, caption,
                  {.fontSize = 15, .alignment = TextAlignment::MiddleCenter});
    }
}

} // namespace Keepstone

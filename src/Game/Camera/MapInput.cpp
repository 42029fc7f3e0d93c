/*
 * Runs the map's input once per Step: touches first, then the mouse camera, then the drop of a
 * carried hero, and last the left click. The gestures decide whether the mouse counts at all, and
 * a hero drag keeps taps, clicks and zoom off the map.
 */
#include "Game/Camera/MapInput.h"

#include "Game/Run/RunWorld.h"

namespace Keepstone
{

// Members are built in the order of their declaration, so cover and camera exist before pointer,
// gestures and mouse bind references to them.
MapInput::MapInput(RunWorld& runWorld, HeroCommands& heroCommands)
    : world(runWorld),
      camera(world.settings.camera, world.battlefield),
      pointer(world, heroCommands, cover),
      mouse(camera, world.settings.camera, cover)
{
}

void MapInput::Step()
{
    if (world.state.GameOver() || world.pace.pause.IsOverlayOpen())
    {
        // A sequence under way is left blocked, so a finger still down when the overlay closes
        // does not resume its pan.
        gestures.Cancel();
        return;
    }

    const Input& input = Input::Get();
    const bool mapIsFree = world.MapTakesInput() && !pointer.IsDragging();
    if (const std::optional<Touch> tap = gestures.Process(input.Touches(), mapIsFree))
        pointer.Click(tap->position);

    StepMouseCamera();
    pointer.HandleDragDrop();
    if (!gestures.SuppressesMouse() && input.WasPressed(MouseButton::Left))
        pointer.Click(input.MousePosition());
}

void MapInput::Interrupt()
{
    gestures.Cancel();
    pointer.CancelDrag();
}

void MapInput::ApplySafeViewport(const Rect& viewport)
{
    if (camera.ApplySafeViewport(viewport))
        Interrupt();
}

void MapInput::SetLegacyGuiEnabled(bool enabled)
{
    cover.legacyGuiEnabled = enabled;
    // The drag checks only its own flag once begun, so it would go on steering the camera after
    // the minimap is gone.
    if (!enabled)
        mouse.EndMinimapDrag();
}

void MapInput::StepMouseCamera()
{
    const bool mapIsFree = world.MapTakesInput() && !pointer.IsDragging();
    if (!mapIsFree)
        mouse.EndMinimapDrag();
    // Comes before the suppression test, so a finger that is reported as a mouse can still steer
    // the fallback minimap.
    const bool minimapHasPointer = mapIsFree && mouse.HandleMinimapCameraControl();
    if (gestures.SuppressesMouse() || world.pace.pause.IsPanelOpen())
        return;

    // The view may still pan while a hero is carried, so that a slot off the screen can be reached.
    if (mapIsFree)
        mouse.HandleCameraZoom();
    mouse.HandleCameraPan();
    if (!minimapHasPointer && world.MapTakesInput())
        mouse.HandleEdgePan();
}

} // namespace Keepstone

/*
 * Turns one frame of mouse state into moves of the battle camera: minimap drag, wheel zoom, button
 * pan and edge pan. Only the minimap drag keeps state between frames; the others act on the
 * current input alone. Each first asks the interface cover whether the pointer is its own to use.
 */
#include "Game/Camera/MouseCameraControl.h"

#include "Engine/Base/Clock.h"
#include "Engine/Input/Input.h"
#include "Game/Camera/BattleCamera.h"
#include "Game/Camera/CameraMoves.h"
#include "Game/Camera/CameraSettings.h"
#include "Game/Camera/FallbackHudLayout.h"
#include "Game/Camera/InterfaceCover.h"
#include "Game/Run/GameManager.h"

namespace Keepstone
{

namespace
{

/// -1 within the margin of the low edge, 1 within that of the high one, else 0.
float EdgeDirection(float position, int screenSize, float margin)
{
    // With a screen 1920 wide and a margin of 20, 15 gives -1, 1899 gives 0 and 1900 gives 1. A
    // position beyond the screen counts as its nearer edge.
    if (position <= margin)
        return -1.0f;
    return position >= static_cast<float>(screenSize) - margin ? 1.0f : 0.0f;
}

} // namespace

bool MouseCameraControl::HandleMinimapCameraControl()
{
    const Input& input = Input::Get();
    const bool over = cover.IsOverFallbackMinimap(input.MousePosition());
    if (over && input.WasPressed(MouseButton::Left))
        minimapCameraDragging = true;
    if (input.WasReleased(MouseButton::Left))
        minimapCameraDragging = false;
    // Hovering claims the pointer without moving the camera. Once a drag has begun, it steers on
    // even outside the minimap while the button is held.
    if (!minimapCameraDragging || !input.IsHeld(MouseButton::Left))
        return over;

    const Rect map = FallbackHudLayout::GetMinimapContentRect();
    const Vec2 fromTopLeft = (FallbackHudLayout::ScreenToGuiPoint(input.MousePosition()) - map.Min()) / map.Size();
    // GUI y runs downwards and the camera's upwards, so 0.25 from the top becomes 0.75. A pointer
    // outside the content gives values beyond 0 to 1.
    camera.LookAtNormalized({fromTopLeft.x, 1.0f - fromTopLeft.y});
    return true;
}

void MouseCameraControl::HandleCameraZoom()
{
    const Input& input = Input::Get();
    const Vec2 pointer = input.MousePosition();
    if (input.Wheel() != 0.0f && !cover.IsOverFallbackMinimap(pointer) && !cover.IsOverWidget(pointer))
        camera.Zoom(pointer, input.Wheel());
}

void MouseCameraControl::HandleCameraPan()
{
    const Input& input = Input::Get();
    // Moves the view against the mouse, so the map follows the hand: an axis of 5 at speed 0.2
    // shifts it by -1 unit.
    if (CameraMoves::IsMouseDragging() && !cover.IsOverWidget(input.MousePosition()))
        camera.Pan(-input.MouseAxes() * settings.cameraPanSpeed);
}

void MouseCameraControl::HandleEdgePan()
{
    const Platform& platform = Platform::Get();
    if (GameManager::UsesMobileInterface() || !platform.HasFocus() || CameraMoves::IsMouseDragging())
        return;

    const Vec2 pointer = Input::Get().MousePosition();
    // With a margin of 0, the last pixel, 1919 of 1920, would never count as the high edge.
    const float margin = std::max(settings.edgePanMargin, 1.0f);
    const Vec2 direction{EdgeDirection(pointer.x, platform.ScreenSize().x, margin),
                         EdgeDirection(pointer.y, platform.ScreenSize().y, margin)};
    if (direction == Vec2{} || cover.IsOverFallbackMinimap(pointer) || cover.IsOverWidget(pointer))
        return;
    // Normalizing keeps a corner as fast as an edge: at speed 12, each axis gets about 8.5.
    // Unscaled time keeps the pan independent of the game's time scale.
    camera.Pan(Normalized(direction) * std::max(settings.edgePanSpeed, 0.0f) * Clock::Get().UnscaledDeltaTime());
}

} // namespace Keepstone

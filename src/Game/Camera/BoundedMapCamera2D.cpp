/*
 * Pans the camera on the same object by mouse or by a single finger and then confines it to a
 * rectangle. Input moves the camera in OnFrame, and OnLateFrame clamps the result. Both do nothing
 * while an enabled GameManager exists, so the two never steer the camera together.
 */
#include "Game/Camera/BoundedMapCamera2D.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Widgets/WidgetEventSystem.h"
#include "Game/Camera/CameraMoves.h"
#include "Game/Run/GameManager.h"

#include <utility>

namespace Keepstone
{

namespace
{

constexpr float SlowestPanSpeed = 0.01f;

bool IsRunInCharge()
{
    const GameManager* run = GameManager::Instance();
    return run != nullptr && run->IsEnabled();
}

} // namespace

void BoundedMapCamera2D::Configure(Vec2 corner, Vec2 oppositeCorner)
{
    // Sorted on each axis separately, so any two opposite corners will do: (5, -3) and (-5, 3)
    // give a minimum of (-5, -3) and a maximum of (5, 3).
    mapMin = {std::min(corner.x, oppositeCorner.x), std::min(corner.y, oppositeCorner.y)};
    mapMax = {std::max(corner.x, oppositeCorner.x), std::max(corner.y, oppositeCorner.y)};
    ClampToBounds();
}

void BoundedMapCamera2D::ClampToBounds()
{
    if (Camera* camera = Object().Get<Camera>())
        CameraMoves::ClampToBounds(*camera, mapMin, mapMax, stabilizeSpriteSampling);
}

void BoundedMapCamera2D::Describe(Fields& fields)
{
    fields("mapMin", mapMin);
    fields("mapMax", mapMax);
    fields("mousePanSpeed", mousePanSpeed);
    fields("enableTouchPan", enableTouchPan);
    fields("stabilizeSpriteSampling", stabilizeSpriteSampling);
}

void BoundedMapCamera2D::OnFrame()
{
    Camera* camera = Object().Get<Camera>();
    if (camera == nullptr || IsRunInCharge())
        return;

    // Negated so that the map follows the mouse. The floor keeps a zero or negative speed from
    // stopping or reversing the pan.
    if (CameraMoves::IsMouseDragging())
        CameraMoves::MoveBy(*camera, -Input::Get().MouseAxes() * std::max(mousePanSpeed, SlowestPanSpeed));
    PanByTouch(*camera);
}

void BoundedMapCamera2D::OnLateFrame()
{
    // Clamping late also catches moves that other components made during OnFrame.
    if (!IsRunInCharge())
        ClampToBounds();
}

void BoundedMapCamera2D::PanByTouch(Camera& camera)
{
    const std::span<const Touch> touches = Input::Get().Touches();
    if (!enableTouchPan || touches.size() != 1)
    {
        // A second finger ends the pan. Lifting it does not resume the pan, because only a new
        // touch that begins can set the flag again.
        touchPanActive = false;
        return;
    }

    const Touch& touch = touches.front();
    // The last position is stored on each call with one finger, even when no pan is active. The
    // difference computed as a touch begins is measured from an older touch, and that branch
    // leaves it unused.
    const Vec2 movement = touch.position - std::exchange(lastTouchPosition, touch.position);
    if (touch.phase == TouchPhase::Began)
        touchPanActive = !WidgetEventSystem::IsOverWidget(touch.position);
    else if (touch.phase == TouchPhase::Moved && touchPanActive && !camera.PixelRect().IsEmpty())
        CameraMoves::MoveBy(camera, -movement * CameraMoves::WorldUnitsPerPixel(camera));
}

} // namespace Keepstone

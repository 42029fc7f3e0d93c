/*
 * Turns screen gestures and map positions into changes of the main camera's position and size. The
 * camera is looked up on each call, so a replaced one is picked up without notice. Pinch and wheel
 * limit the new size and then go through Reframe, which holds a point of the map in place. Each
 * path that changes the camera ends by clamping it to the battlefield.
 */
#include "Game/Camera/BattleCamera.h"

#include "Engine/Render/Camera.h"
#include "Game/Camera/CameraMoves.h"
#include "Game/Camera/CameraSettings.h"
#include "Map/Battlefield.h"

namespace Keepstone
{

namespace
{
constexpr float SmallestSize = 1.0f;
constexpr float SmallestZoomStep = 0.1f;
} // namespace

bool BattleCamera::Covers(Vec2 screenPoint)
{
    const Camera* camera = Camera::Main();
    return camera != nullptr && camera->PixelRect().Contains(screenPoint);
}

void BattleCamera::Pan(Vec2 offset)
{
    if (Camera* camera = Camera::Main())
    {
        CameraMoves::MoveBy(*camera, offset);
        ClampCamera(*camera);
    }
}

void BattleCamera::Drag(Vec2 fromScreenPoint, Vec2 toScreenPoint)
{
    // The camera moves against the pointer so that the map follows it: dragging to the right moves
    // the camera left.
    if (const Camera* camera = Camera::Main())
        Pan((fromScreenPoint - toScreenPoint) * CameraMoves::WorldUnitsPerPixel(*camera));
}

void BattleCamera::ApplyPinch(Vec2 previousCenter, Vec2 center, float ratio)
{
    // The size is half the visible height, so a ratio above 1 zooms out: size 8 with ratio 1.25
    // becomes 10.
    if (Camera* camera = Camera::Main())
        Reframe(*camera, previousCenter, center, LimitSize(camera->orthographicSize * ratio));
}

void BattleCamera::Zoom(Vec2 screenPoint, float notches)
{
    Camera* camera = Camera::Main();
    if (camera == nullptr || Approximately(notches, 0.0f))
        return;

    // The floor keeps the wheel working, and in the right direction, when the setting is zero or
    // negative.
    const float step = std::max(settings.cameraZoomSpeed, SmallestZoomStep);
    const float size = LimitSize(camera->orthographicSize - notches * step);
    // At a size limit nothing is left to zoom, so the camera is not moved either.
    if (!Approximately(size, camera->orthographicSize))
        Reframe(*camera, screenPoint, screenPoint, size);
}

void BattleCamera::LookAtNormalized(Vec2 normalizedPosition)
{
    if (Camera* camera = Camera::Main())
    {
        const Rect map = Rect::FromMinMax(battlefield.MapMin(), battlefield.MapMax());
        CameraMoves::MoveTo(*camera, map.PointAt({Clamp01(normalizedPosition.x), Clamp01(normalizedPosition.y)}));
        ClampCamera(*camera);
    }
}

bool BattleCamera::ApplySafeViewport(const Rect& viewport)
{
    Camera* camera = Camera::Main();
    if (camera == nullptr)
        return false;
    // The pixel rectangle is compared too, because a resized screen changes it while the
    // viewport's fractions stay the same.
    if (camera == safeViewportCamera.Get() && camera->viewport == viewport && camera->PixelRect() == lastSafePixelRect)
        return false;

    camera->viewport = viewport;
    safeViewportCamera = camera;
    // Read after the viewport is set, since it depends on it. The clamp follows because a new
    // aspect changes how much of the map is visible.
    lastSafePixelRect = camera->PixelRect();
    ClampCamera(*camera);
    return true;
}

float BattleCamera::LimitSize(float size) const
{
    // A maximum below the minimum gives way to it: limits of 5 and 3 fix the size at 5, and Clamp
    // never gets a reversed range.
    const float smallest = std::max(settings.minCameraOrthographicSize, SmallestSize);
    return Clamp(size, smallest, std::max(smallest, settings.maxCameraOrthographicSize));
}

void BattleCamera::Reframe(Camera& camera, Vec2 fromScreenPoint, Vec2 toScreenPoint, float size)
{
    // The world point must be taken before the size changes. The camera then moves by whatever
    // distance separates it from the target point at the new size. Near the map's edge the final
    // clamp may shift it again.
    const Vec3 anchor = camera.ScreenToWorld(fromScreenPoint);
    camera.orthographicSize = size;
    CameraMoves::MoveBy(camera, anchor - camera.ScreenToWorld(toScreenPoint));
    ClampCamera(camera);
}

void BattleCamera::ClampCamera(Camera& camera)
{
    CameraMoves::ClampToBounds(camera, battlefield.MapMin(), battlefield.MapMax(), settings.stabilizeMapSpriteSampling);
}

} // namespace Keepstone

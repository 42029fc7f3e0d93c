/*
 * Holds the camera arithmetic shared by the camera classes: moving in the plane, converting pixels
 * to world units and keeping the view inside bounds. It has no state of its own and works directly
 * on the camera's object.
 */
#include "Game/Camera/CameraMoves.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"

namespace Keepstone::CameraMoves
{

namespace
{

float ClampAxis(float position, float min, float max, float halfView)
{
    const float low = min + halfView;
    const float high = max - halfView;
    // With bounds of -32 and 32, a half view of 10 allows -22 to 22. A half view of 40 gives 8 and
    // -8, which have crossed, so the view is centred at 0.
    return low > high ? (min + max) / 2.0f : Clamp(position, low, high);
}

} // namespace

void MoveTo(Camera& camera, Vec2 position)
{
    SceneObject& object = camera.Object();
    // Depth is kept, since only the plane position is meant to change.
    object.SetPosition(Vec3(position, object.Position().z));
}

void MoveBy(Camera& camera, Vec2 offset)
{
    MoveTo(camera, Vec2(camera.Object().Position()) + offset);
}

float WorldUnitsPerPixel(const Camera& camera)
{
    // The orthographic size is half the visible height: size 9 on 1080 pixels gives 18 / 1080, or
    // 1/60 of a unit per pixel. The floor of one pixel avoids dividing by zero.
    return 2.0f * camera.orthographicSize / std::max(camera.PixelRect().height, 1.0f);
}

void ClampToBounds(Camera& camera, Vec2 boundsMin, Vec2 boundsMax, bool snapToPixels)
{
    const Vec2 halfView{camera.orthographicSize * camera.Aspect(), camera.orthographicSize};
    const float pixel = WorldUnitsPerPixel(camera);
    // Snapping divides by the pixel size, so it is skipped when that is next to nothing.
    const bool snaps = snapToPixels && camera.PixelRect().height >= 1.0f && pixel > std::numeric_limits<float>::min();

    Vec2 position = camera.Object().Position();
    for (int axis = 0; axis < Vec2::length(); ++axis)
    {
        const auto confine = [&](float value) {
            return ClampAxis(value, boundsMin[axis], boundsMax[axis], halfView[axis]);
        };
        position[axis] = confine(position[axis]);
        // Rounding to a whole pixel can carry the position just past a limit, so it is confined
        // again. At the edge the bounds win over the pixel grid.
        if (snaps)
            position[axis] = confine(std::nearbyint(position[axis] / pixel) * pixel);
    }
    MoveTo(camera, position);
}

bool IsMouseDragging()
{
    return Input::Get().IsHeld(MouseButton::Right) || Input::Get().IsHeld(MouseButton::Middle);
}

} // namespace Keepstone::CameraMoves

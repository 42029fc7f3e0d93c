/// Moves and zooms the scene's main camera, and keeps it on the map. Without a main camera nothing happens.
#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/Rect.h"

namespace Keepstone
{

class Battlefield;
class Camera;
struct CameraSettings;

class BattleCamera
{
public:
    BattleCamera(const CameraSettings& cameraSettings, const Battlefield& map)
        : settings(cameraSettings), battlefield(map)
    {
    }

    /// Whether the battlefield is drawn at that point of the screen.
    static bool Covers(Vec2 screenPoint);

    /// In world units.
    void Pan(Vec2 offset);

    /// Moves the map along with a pointer.
    void Drag(Vec2 fromScreenPoint, Vec2 toScreenPoint);

    /// Scales the view by the ratio, so that what was under the old centre comes under the new one.
    void ApplyPinch(Vec2 previousCenter, Vec2 center, float ratio);

    /// Zooms in by so many notches of the wheel, about a point of the screen.
    void Zoom(Vec2 screenPoint, float notches);

    /// The point is given from 0 to 1 on each axis of the map.
    void LookAtNormalized(Vec2 normalizedPosition);

    /// False when the camera already had that viewport, on a screen of the same size.
    bool ApplySafeViewport(const Rect& viewport);

private:
    float LimitSize(float size) const;
    void Reframe(Camera& camera, Vec2 fromScreenPoint, Vec2 toScreenPoint, float size);
    void ClampCamera(Camera& camera);

    const CameraSettings& settings;
    const Battlefield& battlefield;
    Handle<Camera> safeViewportCamera;
    Rect lastSafePixelRect;
};

} // namespace Keepstone

/// How the battle camera answers the mouse and the fingers.
#pragma once

namespace Keepstone
{

struct CameraSettings
{
    float cameraPanSpeed = 0.2f;  ///< World units per unit of mouse axis, in a drag.
    float edgePanSpeed = 12.0f;   ///< World units a second.
    float edgePanMargin = 20.0f;  ///< Pixels.
    float cameraZoomSpeed = 1.2f; ///< Change of size per notch of the wheel.

    /// Half the height of the view, in world units.
    float minCameraOrthographicSize = 4.5f;
    float maxCameraOrthographicSize = 9.0f;

    /// Keeps the camera on whole screen pixels, so that the map does not shimmer as it moves.
    bool stabilizeMapSpriteSampling = true;
};

} // namespace Keepstone

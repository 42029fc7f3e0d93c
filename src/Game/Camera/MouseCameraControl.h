/// The mouse's ways of moving the battle camera. Each call reads one frame; the caller decides when it is allowed.
#pragma once

namespace Keepstone
{

class BattleCamera;
struct CameraSettings;
struct InterfaceCover;

class MouseCameraControl
{
public:
    MouseCameraControl(BattleCamera& battleCamera, const CameraSettings& cameraSettings,
                       const InterfaceCover& interfaceCover)
        : camera(battleCamera), settings(cameraSettings), cover(interfaceCover)
    {
    }

    /// A left-button drag that began on the fallback minimap. Returns whether the minimap has the pointer.
    bool HandleMinimapCameraControl();
    void EndMinimapDrag() { minimapCameraDragging = false; }

    /// The wheel, about the pointer.
    void HandleCameraZoom();

    /// A drag with the right or the middle button.
    void HandleCameraPan();

    /// The pointer at the edge of the screen, on a desktop.
    void HandleEdgePan();

private:
    BattleCamera& camera;
    const CameraSettings& settings;
    const InterfaceCover& cover;
    bool minimapCameraDragging = false;
};

} // namespace Keepstone

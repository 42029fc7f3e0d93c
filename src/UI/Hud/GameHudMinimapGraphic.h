// The live part of the minimap: a marker for every unit and the frame of the camera's view. A press or a drag on it
// moves the camera there. Without a snapshot of the terrain beneath it, it also draws the grass and the routes.
#pragma once

#include "Engine/Widgets/PointerListeners.h"
#include "Engine/Widgets/WidgetGraphic.h"

namespace Keepstone
{

class Camera;
class GameManager;

class GameHudMinimapGraphic final : public WidgetGraphic, public PressListener, public DragListener
{
public:
    static constexpr Color Grass{0.34f, 0.62f, 0.23f, 1.0f};
    static constexpr Color Road{0.88f, 0.68f, 0.32f, 1.0f};
    static constexpr Color View{1.0f, 0.9f, 0.2f, 1.0f};

    void Bind(GameManager& run);

    /// A rect centred on this one that marks the camera's view, in place of four lines in the mesh.
    void BindViewportFrame(WidgetRect& frame);

    /// The camera that took the snapshot, through which positions are then mapped. None: the map's bounds fill the
    /// rect.
    void SetLiveTerrainCamera(Camera* camera);

private:
    void OnLateFrame() override;
    void FillMesh(WidgetMesh& mesh) override;
    void PointerPressed(const PointerEvent& event) override { MoveCamera(event); }
    void DragMoved(const PointerEvent& event) override { MoveCamera(event); }

    /// The part of the world that the rect shows.
    Rect MappedWorld() const;

    /// None without a main camera.
    std::optional<Rect> CameraViewIn(const Rect& area) const;

    void AddRoutes(WidgetMesh& mesh, const Rect& area) const;
    void AddUnits(WidgetMesh& mesh, const Rect& area) const;
    void MoveCamera(const PointerEvent& event) const;

    Handle<GameManager> manager;
    Handle<WidgetRect> viewportFrame;
    Handle<Camera> liveTerrainCamera;
};

} // namespace Keepstone

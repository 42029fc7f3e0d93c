// The route compass: the whole battlefield in a bottom corner. The terrain is a snapshot, taken once; only the markers
// above it are drawn anew.
#pragma once

#include "Engine/Scene/Routine.h"
#include "UI/Kit/HudContext.h"

namespace Keepstone
{

class Camera;
class GameHudMinimapGraphic;
class TextureWidget;

class Minimap
{
public:
    explicit Minimap(const HudContext& hud);

    /// Sets up the snapshot camera under the HUD's object. The snapshot is taken one frame later.
    void Bind(GameManager& run, Component& hud);

    void Refresh();

    /// Shrinks the panel where it would run into the equipment deck.
    void ApplyMobileLayout(float availableWidth);

    /// Beside the run shop both want the right edge: the minimap steps aside, or on a phone hides.
    void MakeWayFor(const WidgetRect& heroPanel);

private:
    void BuildMap();
    void BuildFrame();
    void ConfigureCamera(const GameManager& run, SceneObject& parent);
    Routine CaptureTerrain();

    const HudContext& context;
    Handle<WidgetRect> panel;
    Handle<TextureWidget> terrainImage;
    Handle<GameHudMinimapGraphic> graphic;
    Handle<Camera> camera;
};

} // namespace Keepstone

/// Hands the fingers and the mouse to the camera and to the heroes on the map, as far as the state of the run allows.
/// It goes on during the player's own pause, so that the map can be studied then.
#pragma once

#include "Game/Camera/BattleCamera.h"
#include "Game/Camera/HeroPointer.h"
#include "Game/Camera/InterfaceCover.h"
#include "Game/Camera/MouseCameraControl.h"
#include "Game/Camera/TouchGestures.h"

namespace Keepstone
{

class MapInput
{
public:
    MapInput(RunWorld& runWorld, HeroCommands& heroCommands);

    void Step();

    /// Ends any gesture, and any hero drag without placing the hero.
    void Interrupt();

    /// A viewport that has changed interrupts.
    void ApplySafeViewport(const Rect& viewport);

    bool LegacyGuiEnabled() const { return cover.legacyGuiEnabled; }
    void SetLegacyGuiEnabled(bool enabled);

    BattleCamera& View() { return camera; }
    HeroPointer& Pointer() { return pointer; }

private:
    void StepMouseCamera();

    RunWorld& world;
    InterfaceCover cover;
    BattleCamera camera;
    HeroPointer pointer;
    TouchGestures gestures{camera, cover};
    MouseCameraControl mouse;
};

} // namespace Keepstone

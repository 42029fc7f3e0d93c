/// The battle's speed and everything that pauses it. This is the only owner of the engine's time scale during a run.
#pragma once

namespace Keepstone
{

/// Any one of these pauses the battle.
struct PauseReasons
{
    bool manuallyPaused = false;
    bool showShop = false;
    bool showEquipment = false;
    bool battleMenuOpen = false;
    bool rewardedAdPending = false;

    /// A panel lies over the map.
    bool IsPanelOpen() const { return showShop || showEquipment; }

    /// Something has the player's whole attention, and the map takes no input at all.
    bool IsOverlayOpen() const { return battleMenuOpen || rewardedAdPending; }

    bool Any() const { return manuallyPaused || IsPanelOpen() || IsOverlayOpen(); }
};

class BattlePace
{
public:
    /// A change reaches the time scale with the next Apply.
    PauseReasons pause;

    bool IsPaused() const { return pause.Any(); }
    int Speed() const { return battleSpeed; }

    /// 1, 2, 4, and 1 again.
    void CycleSpeed();

    /// Stops time while the battle is paused, and starts it again after. Nothing pauses a run that is over.
    void Apply(bool runOver);

    /// Normal speed, and no pause by the player.
    void Reset();

private:
    void RestoreTimeScale();

    int battleSpeed = 1;
    bool modalPauseApplied = false;
};

} // namespace Keepstone

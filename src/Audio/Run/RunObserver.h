// Turns one run into sound. It lives for as long as that run is listened to, and its subscriptions end with it.
#pragma once

#include "Audio/Run/CombatCues.h"
#include "Audio/Run/RunSignals.h"

namespace Keepstone
{

class RunObserver
{
public:
    RunObserver(GameManager& run, SoundStage& stage) : ear{run, stage} {}

    Handle<GameManager> Run() const { return ear.run; }

    void Tick();
    void DropPendingCues() { combat.DropPending(); }

private:
    RunEar ear;
    RunSignals signals{ear};
    CombatCues combat{ear};
    bool gameplayEnded = false;
};

} // namespace Keepstone

// Makes the HUD known to the engine and to the run.
#pragma once

#include "Game/Presentation/HudHost.h"

namespace Keepstone
{

/// Registers the components that the HUD's and the shop's templates may name.
void RegisterHudComponents();

/// Gives a run the battle HUD, and the immediate-mode HUD that stands in while there is none.
class BattleHudHost final : public HudHost
{
public:
    void EnsureCreated(GameManager& run) override;
};

} // namespace Keepstone

// The plain immediate-mode HUD that keeps a run playable when the battle HUD cannot be built. It sits on the run's
// object and draws only while the run has it switched on, which in a normal run is never.
#pragma once

#include "Engine/Widgets/ImmediateGui.h"

namespace Keepstone
{

class FallbackHud final : public ImmediateGuiComponent
{
private:
    void OnGui(ImmediateGui& gui) override;
};

} // namespace Keepstone

/// Gives a run its interface. The class is also the silent form, which leaves the run without one.
#pragma once

namespace Keepstone
{

class GameManager;

class HudHost
{
public:
    virtual ~HudHost() = default;

    /// Finds or builds the battle HUD and binds it to the run, once, at the end of the run's start.
    /// The fallback HUD is provided here too. It draws until a HUD binds and calls GameManager::SetLegacyGuiEnabled.
    virtual void EnsureCreated(GameManager& /*run*/) {}
};

} // namespace Keepstone

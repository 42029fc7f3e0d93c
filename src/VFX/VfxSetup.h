// Connects the effects to the game.
#pragma once

namespace Keepstone
{

/// The components that effect templates name.
void RegisterVfxComponents();

/// Replaces the silent forms of the run's, the enemies' and the heroes' effects, and empties the effects' caches.
void InstallVfx();

} // namespace Keepstone

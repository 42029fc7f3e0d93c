// Connects the effects to the game.
#pragma once

namespace Keepstone
{

class Runtime;

/// The components that effect templates name.
void RegisterVfxComponents();

/// Registers those, and replaces the silent forms of the run's, the enemies' and the heroes' effects.
void SetUpVfx(Runtime& runtime);

} // namespace Keepstone

// Connects the preview pieces to the game: the route walkers of the battle and the walk preview's stage.
#pragma once

namespace Keepstone
{

class Runtime;

/// The components that preview scenes name.
void RegisterPreviewComponents();

/// Registers those, and hooks the route walkers into the scene loads.
void SetUpPreview(Runtime& runtime);

} // namespace Keepstone

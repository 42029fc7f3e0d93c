// The marks that stay on the field: runes around their hero, and focus stacks above a hunted enemy.
#pragma once

namespace Keepstone
{

class ArtifactArena;
class ArtifactContext;

/// Tells the visuals which marks the context has now; they release all others.
void SyncPersistentVisuals(const ArtifactArena& arena, const ArtifactContext& context);

} // namespace Keepstone

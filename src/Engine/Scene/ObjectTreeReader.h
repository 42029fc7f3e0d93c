// Builds scene objects from their document (docs/object-trees.md).
#pragma once

namespace Keepstone
{

class JsonValue;
class SceneObject;

/// Adds the tree as a child of an inactive container. Throws ContentError, naming the place.
void ReadObjectTree(const JsonValue& document, SceneObject& container);

} // namespace Keepstone

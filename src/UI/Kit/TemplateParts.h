// Binds the parts of an authored template by name. Inactive objects count, and whatever is missing raises a
// ContentError that names it.
#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

class TextLabel;

/// The first object of that name in the subtree, depth first.
SceneObject& FindObject(const SceneObject& root, std::string_view name);

/// A direct child, or with slashes a chain of them.
SceneObject& RequireChild(const SceneObject& root, std::string_view path);

/// The text on the named object, or else the first below it.
TextLabel& FindLabel(const SceneObject& root, std::string_view name);

[[noreturn]] void ThrowMissingComponent(const SceneObject& object);

template <typename T>
T& RequirePart(const SceneObject& object)
{
    T* part = object.Get<T>();
    if (part == nullptr)
        ThrowMissingComponent(object);
    return *part;
}

template <typename T>
T& FindPart(const SceneObject& root, std::string_view name)
{
    return RequirePart<T>(FindObject(root, name));
}

} // namespace Keepstone

// The names by which documents refer to classes of component.
#pragma once

#include "Engine/Scene/Component.h"

namespace Keepstone
{

/// Harmless twice.
void RegisterComponentType(std::string_view name, const ComponentType& type);

/// None for an unknown name.
const ComponentType* FindComponentType(std::string_view name);

template <typename T>
void RegisterComponent(std::string_view name)
{
    static_assert(std::is_default_constructible_v<T>, "An authored component needs a default constructor.");
    RegisterComponentType(name, ComponentTypeOf<T>);
}

} // namespace Keepstone

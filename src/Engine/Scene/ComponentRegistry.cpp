/*
 * Maps names to component types by pointer, so a registered type must outlive its entry, as the
 * static ComponentTypeOf does.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include <map>
#include <string>

namespace Keepstone
{
namespace
{

std::map<std::string, const ComponentType*, std::less<>> typesByName;

} // namespace

void RegisterComponentType(std::string_view name, const ComponentType& type)
{
    // A second registration of a name replaces the first.
    typesByName.insert_or_assign(std::string(name), &type);
}

const ComponentType* FindComponentType(std::string_view name)
{
    const auto found = typesByName.find(name);
    return found != typesByName.end() ? found->second : nullptr;
}

} // namespace Keepstone

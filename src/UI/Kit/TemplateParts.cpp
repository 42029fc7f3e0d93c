/*
 * Looks up scene objects and labels and hands them back as references, so callers need no null
 * checks. Both object lookups pass through Required, which turns a null result into the exception.
 */
#include "UI/Kit/TemplateParts.h"

#include "Engine/Base/Errors.h"
#include "Engine/Widgets/TextLabel.h"

namespace Keepstone
{
namespace
{

SceneObject& Required(SceneObject* found, const SceneObject& root, std::string_view name)
{
    if (found == nullptr)
        throw ContentError(fmt::format("The template part \"{}\" lacks \"{}\".", root.Name(), name));
    return *found;
}

} // namespace

SceneObject& FindObject(const SceneObject& root, std::string_view name)
{
    return Required(root.FindInTree(name), root, name);
}

SceneObject& RequireChild(const SceneObject& root, std::string_view path)
{
    return Required(root.FindChild(path), root, path);
}

TextLabel& FindLabel(const SceneObject& root, std::string_view name)
{
    // The name is settled before the label is sought: if the first object of that name holds no
    // label, this throws, even when a later namesake has one.
    const SceneObject& object = FindObject(root, name);
    auto* label = object.GetInChildren<TextLabel>(Search::IncludeInactive);
    if (label == nullptr)
        ThrowMissingComponent(object);
    return *label;
}

void ThrowMissingComponent(const SceneObject& object)
{
    throw ContentError(fmt::format("The template part \"{}\" lacks a component that it needs.", object.Name()));
}

} // namespace Keepstone

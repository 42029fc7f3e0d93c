/*
 * Copies object trees, for templates and live objects alike. The copy is built under an inactive
 * container, then its root or its children move to their destination, and activation comes last.
 * The container dies with the TreeCopy, so whatever is to survive must be moved out first.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/ObjectTreeReader.h"
#include "Engine/Scene/World.h"

namespace Keepstone
{
namespace
{

/// Copies a tree into an inactive container, where no callback can see it half made.
class TreeCopy
{
public:
    // Two passes: the whole tree is created before any field is copied, since a field may refer to
    // an object or component that comes later in the tree. By then the map knows the copy of every
    // object and of the components that were created.
    explicit TreeCopy(const SceneObject& original) : container(SceneObject::CreateContainer(false))
    {
        CopyShape(original, *container);
        for (const auto& [source, target] : components)
            Fields::Copy(*source, *target, copies);
    }

    SceneObject& Root() const { return container->Child(0); }

private:
    void CopyShape(const SceneObject& original, SceneObject& parent)
    {
        SceneObject& copy = SceneObject::Create(original.Name(), &parent);
        copy.SetActive(original.IsActiveSelf());
        copy.SetLayer(original.GetLayer());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalAngles(original.LocalAngles());
        copy.SetLocalScale(original.LocalScale());
        copies[&original] = &copy;

        for (const auto& source : original.Components())
        {
            const ComponentType& type = SceneObject::TypeOf(*source);
            // Without a create function there is nothing to make a copy with, so the component is
            // left out, and references to it find no entry in the map.
            if (type.create == nullptr)
                continue;
            Component& target = copy.Attach(type.create(), type);
            target.SetEnabled(source->IsEnabled());
            copies[source.get()] = &target;
            components.emplace_back(source.get(), &target);
        }
        for (const auto& child : original.Children())
            CopyShape(*child, copy);
    }

    std::unique_ptr<SceneObject> container;
    Fields::Copies copies;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace

void Template::Describe(Fields& fields)
{
    // The tree is read under an inactive parent, which keeps the template's objects inactive
    // whatever their own flags say.
    container = SceneObject::CreateContainer(false);
    ReadObjectTree(*fields.Source(), *container);
}

SceneObject& InstantiateInactive(const SceneObject& original, SceneObject* parent)
{
    const TreeCopy copy(original);
    SceneObject& root = copy.Root();
    // Switched off before it moves, because the new parent may be active and would otherwise
    // activate the copy on arrival.
    root.SetActive(false);
    root.SetParent(parent);
    return root;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent)
{
    SceneObject& root = InstantiateInactive(original, parent);
    // The original's own flag decides, not its parents': the root of a template is usually
    // switched on although its container is inactive, and its copy then comes to life here.
    root.SetActive(original.IsActiveSelf());
    return root;
}

SceneObject& Instantiate(const SceneObject& original, const Vec3& position, float rotation, SceneObject* parent)
{
    SceneObject& root = InstantiateInactive(original, parent);
    // Placed after the parent is set, since a world position depends on the parent, and before
    // activation.
    root.SetPosition(position);
    root.SetRotation(rotation);
    root.SetActive(original.IsActiveSelf());
    return root;
}

void InstantiateChildren(const SceneObject& original)
{
    const TreeCopy copy(original);
    // The copied root itself stays behind and is freed with the container.
    World::Get().Container().AdoptChildrenOf(copy.Root());
}

} // namespace Keepstone

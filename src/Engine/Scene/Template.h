// An authored tree of objects that is never active itself: it can be inspected, and instantiated into the scene.
// docs/object-trees.md describes its document.
#pragma once

#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

class Template
{
public:
    const SceneObject& Root() const { return container->Child(0); }

    /// A component of the root.
    template <typename T>
    const T* Get() const
    {
        return Root().Get<T>();
    }

    void Describe(Fields& fields);

private:
    std::unique_ptr<SceneObject> container;
};

/// Deep-copies a template's or a live object, with its local placement, as the parent's last child or as a root.
/// Only described fields are copied, and references inside the original lead into the copy. The creation and enable
/// steps have run when this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

/// At a world position and rotation, which the creation steps already see.
SceneObject& Instantiate(const SceneObject& original, const Vec3& position, float rotation,
                         SceneObject* parent = nullptr);

/// The copy is left inactive, so that it can be set up before its creation steps.
SceneObject& InstantiateInactive(const SceneObject& original, SceneObject* parent = nullptr);

/// Copies the original's children as roots. All of them exist before the first creation step.
void InstantiateChildren(const SceneObject& original);

template <typename... Args>
SceneObject& Instantiate(const Template& original, Args&&... args)
{
    return Instantiate(original.Root(), std::forward<Args>(args)...);
}

} // namespace Keepstone

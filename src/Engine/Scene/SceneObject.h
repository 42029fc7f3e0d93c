// A node of the scene: a name, a placement, ordered children and components.
// References and pointers to objects and components stay valid until the end of the frame; keep a Handle beyond that.
#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Keepstone
{

enum class Layer : uint8_t
{
    Default,
    UI,
};

/// Whether a search looks into inactive objects.
enum class Search
{
    ActiveOnly,
    IncludeInactive,
};

/// What stays as it is when an object changes its parent.
enum class Keep
{
    LocalPlacement,
    WorldPlacement,
};

class SceneObject final : public Tracked
{
public:
    /// A new active object: the parent's last child, or a root of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// The top of a tree, which is no object of the tree itself. Only the world and templates have one.
    static std::unique_ptr<SceneObject> CreateContainer(bool active);

    /// Destroys the object and all below it at the end of the frame. Harmless twice.
    void Destroy();
    void DestroyAfter(float scaledSeconds);

    /// True from the moment it or an ancestor is destroyed; it stays readable until the end of the frame.
    bool IsDestroyed() const { return destroyedInHierarchy; }

    /// Lets a root outlive scene changes.
    void KeepAcrossScenes() { persistent = true; }
    bool IsKeptAcrossScenes() const { return persistent; }

    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// The callbacks of the whole subtree run before this returns.
    void SetActive(bool value);

    // Hierarchy

    /// None for a root.
    SceneObject* Parent() const { return parent != nullptr && parent->parent != nullptr ? parent : nullptr; }
    const SceneObject& Root() const;

    /// Becomes the parent's last child, or a root. Throws std::invalid_argument for a parent inside this subtree.
    void SetParent(SceneObject* newParent, Keep keep = Keep::LocalPlacement);

    /// Takes over all the donor's children at once: they are all in place before the first callback runs.
    void AdoptChildrenOf(SceneObject& donor);

    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Do not add or reorder children while iterating over this; go by index then.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    /// A direct child, or with slashes a chain of them. Inactive ones count.
    SceneObject* FindChild(std::string_view path) const;

    /// The first object of that name in the subtree, this one and inactive ones included.
    SceneObject* FindInTree(std::string_view wanted) const;

    // Placement. Angles are in degrees, counter-clockwise; a single angle turns about the view axis.

    const Vec3& LocalPosition() const { return localPosition; }
    const Vec3& LocalAngles() const { return localAngles; }
    float LocalRotation() const { return localAngles.z; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& value) { Place(localPosition, value); }
    void SetLocalAngles(const Vec3& value);
    void SetLocalRotation(float degrees) { SetLocalAngles({0.0f, 0.0f, degrees}); }
    void SetLocalScale(const Vec3& value) { Place(localScale, value); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    const Affine& LocalToWorld() const
    {
        if (placementChanged)
            UpdateLocalToWorld();
        return localToWorld;
    }
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return LocalToWorld().Inverse().TransformPoint(world); }

    Vec3 Position() const { return LocalToWorld().origin; }
    void SetPosition(const Vec3& world);
    float Rotation() const;
    void SetRotation(float degrees);

    /// The product of the scales down to this object; exact while no turned object is under an uneven scale.
    Vec3 WorldScale() const;

    // Components. Searches are depth-first, this object first, and match subclasses and interfaces too.

    /// Runs the creation and enable steps at once; on an inactive object, when it first becomes active.
    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentTypeOf<T>));
    }
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    static const ComponentType& TypeOf(const Component& component) { return *component.type; }

    template <typename T>
    T* Get() const
    {
        for (const auto& component : components)
        {
            if (T* match = As<T>(*component))
                return match;
        }
        return nullptr;
    }

    template <typename T>
    T& GetOrAdd()
    {
        T* existing = Get<T>();
        return existing != nullptr ? *existing : Add<T>();
    }

    /// Looks at this object, then at each ancestor, active or not.
    template <typename T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match != nullptr || parent == nullptr ? match : parent->GetInParents<T>();
    }

    /// This object itself is always looked at, so that templates can be searched.
    template <typename T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        T* match = Get<T>();
        for (size_t index = 0; match == nullptr && index < children.size(); ++index)
        {
            if (children[index]->activeSelf || search == Search::IncludeInactive)
                match = children[index]->GetInChildren<T>(search);
        }
        return match;
    }

    /// The visitor may add components and children; those added below the walk are visited too. Hence the indices.
    template <typename T, typename Visitor>
    void ForEachInChildren(Search search, Visitor&& visit) const
    {
        for (size_t index = 0; index < components.size(); ++index) // NOLINT(modernize-loop-convert)
        {
            if (T* match = As<T>(*components[index]))
                visit(*match);
        }
        for (size_t index = 0; index < children.size(); ++index) // NOLINT(modernize-loop-convert)
        {
            if (children[index]->activeSelf || search == Search::IncludeInactive)
                children[index]->ForEachInChildren<T>(search, visit);
        }
    }

    template <typename T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> matches;
        ForEachInChildren<T>(search, [&matches](T& match) { matches.push_back(&match); });
        return matches;
    }

private:
    friend class World;

    SceneObject() = default;

    template <typename T>
    static T* As(Component& component)
    {
        if constexpr (std::is_final_v<T>)
            return component.type == &ComponentTypeOf<T> ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    void Place(Vec3& field, const Vec3& value)
    {
        if (field == value)
            return;
        field = value;
        MarkPlacementChanged();
    }
    void MarkPlacementChanged();
    void UpdateLocalToWorld() const;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    /// Brings the subtrees' inherited flags up to date, then runs the callbacks that follow from them.
    static void Propagate(std::span<SceneObject* const> trees);
    void Propagate() { Propagate(std::array{this}); }
    void InheritFlags(std::vector<Component*>& affected);

    /// Runs the disable and destroy callbacks of those that have not had them. False when there were none.
    static bool Finish(const std::vector<Component*>& doomed);
    void FreeDestroyed();

    SceneObject* parent = nullptr;
    Layer layer = Layer::Default;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyedSelf = false;
    bool destroyedInHierarchy = false;
    bool released = false; ///< Its callbacks have run, and it may be freed.
    bool persistent = false;
    mutable bool placementChanged = true;

    mutable Affine localToWorld;
    Vec3 localPosition{};
    Vec3 localAngles{};
    Vec3 localScale{1.0f};
    Affine localTurn; ///< The angles as a map, kept so that a move costs no trigonometry.

    std::string name;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

} // namespace Keepstone

/*
 * Keeps the object tree and what objects inherit through it. A change of activity, parent or
 * destruction alters one flag or link; Propagate then recomputes the inherited flags and runs the
 * callbacks that follow. Placement is lazy: setters mark the subtree, and the next read rebuilds
 * the map. Destroy flags and queues, Finish runs the last callbacks, and FreeDestroyed releases
 * the memory. Roots hang below a container, which Parent() hides.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/World.h"

#include <stdexcept>

namespace Keepstone
{
namespace
{

// No local scale can make up for a parent scale of zero, so the value is kept.
float DivideOrKeep(float value, float divisor)
{
    return divisor != 0.0f ? value / divisor : value;
}

} // namespace

// A new object starts with activeInHierarchy false; Propagate turns it on if the parent is active.
SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    object.name = std::move(name);
    (parent != nullptr ? *parent : World::Get().Container()).Adopt(std::move(owned)).Propagate();
    return object;
}

// Both flags are set by hand because a container has no parent to inherit from. Propagate must not
// run on it, since InheritFlags reads the parent.
std::unique_ptr<SceneObject> SceneObject::CreateContainer(bool active)
{
    std::unique_ptr<SceneObject> container(new SceneObject);
    container->activeSelf = active;
    container->activeInHierarchy = active;
    return container;
}

void SceneObject::Destroy()
{
    if (std::exchange(destroyedSelf, true))
        return;
    World::Get().QueueDestruction(*this);
    // Marks the subtree as destroyed. The active flags do not change, so this disables no
    // component.
    Propagate();
}

// Leaves destroyedSelf alone: the object does not count as destroyed from this call.
void SceneObject::DestroyAfter(float scaledSeconds)
{
    World::Get().QueueDestruction(*this, scaledSeconds);
}

void SceneObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    activeSelf = value;
    // Under an inactive parent the inherited flag stays false, so no callback runs until the
    // parent becomes active.
    Propagate();
}

const SceneObject& SceneObject::Root() const
{
    const SceneObject* root = this;
    while (const SceneObject* above = root->Parent())
        root = above;
    return *root;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep)
{
    SceneObject& target = newParent != nullptr ? *newParent : World::Get().Container();
    if (&target == parent)
        return;
    // Checked before anything changes, so a throw leaves the tree as it was. An object moved into
    // its own subtree would end up owning itself.
    if (target.IsWithin(*this))
        throw std::invalid_argument("An object cannot become a child of its own subtree: " + name);

    // Done while the old parent is still in place, since the world values are read through it. A
    // world rotation of 90 under a target at 30 becomes 60 locally, and a world scale of 6 under a
    // target of 2 becomes 3. Of the angles only z is converted.
    if (keep == Keep::WorldPlacement)
    {
        const Vec3 scale = WorldScale();
        const Vec3 targetScale = target.WorldScale();
        SetLocalPosition(target.InverseTransformPoint(Position()));
        SetLocalAngles({localAngles.x, localAngles.y, Rotation() - target.Rotation()});
        SetLocalScale({DivideOrKeep(scale.x, targetScale.x), DivideOrKeep(scale.y, targetScale.y),
                       DivideOrKeep(scale.z, targetScale.z)});
    }

    const auto entry = parent->children.begin() + SiblingIndex();
    // Ownership is taken out first, or erasing the entry would free the object.
    std::unique_ptr<SceneObject> self = std::move(*entry);
    parent->children.erase(entry);
    target.Adopt(std::move(self)).Propagate();
}

void SceneObject::AdoptChildrenOf(SceneObject& donor)
{
    std::vector<SceneObject*> adopted;
    for (auto& child : std::exchange(donor.children, {}))
        adopted.push_back(&Adopt(std::move(child)));
    Propagate(adopted);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const
{
    // From the back: the objects that move are mostly the newest.
    int index = parent->ChildCount() - 1;
    // Has no lower bound: it relies on the object being in its parent's list.
    while (parent->children[static_cast<size_t>(index)].get() != this)
        --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index)
{
    const auto first = parent->children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + Clamp(index, 0, parent->ChildCount() - 1);
    if (from == to)
        return;
    // With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
    // their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : children)
    {
        // The first child with a matching name decides: if the rest of the path fails below it, a
        // later sibling of that name is not tried.
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::FindInTree(std::string_view wanted) const
{
    if (name == wanted)
        return const_cast<SceneObject*>(this); // Like every search here, const about the tree's shape only.
    for (const auto& child : children)
    {
        if (SceneObject* match = child->FindInTree(wanted))
            return match;
    }
    return nullptr;
}

void SceneObject::SetLocalAngles(const Vec3& value)
{
    if (localAngles == value)
        return;
    // Must change together with localAngles, because UpdateLocalToWorld builds from the turn and
    // does not read the angles.
    localTurn = Affine::FromAngles(value);
    Place(localAngles, value);
}

void SceneObject::SetPosition(const Vec3& world)
{
    SetLocalPosition(Parent() != nullptr ? parent->InverseTransformPoint(world) : world);
}

// Adds up the z angles without wrapping: 20 under 350 gives 370.
float SceneObject::Rotation() const
{
    return parent != nullptr ? parent->Rotation() + localAngles.z : localAngles.z;
}

void SceneObject::SetRotation(float degrees)
{
    // A world angle of 90 under a parent at 30 becomes 60. This also resets the local x and y
    // angles to zero.
    SetLocalRotation(degrees - parent->Rotation());
}

Vec3 SceneObject::WorldScale() const
{
    return parent != nullptr ? parent->WorldScale() * localScale : localScale;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type)
{
    Component& added = *components.emplace_back(std::move(component));
    // The links are set before the callbacks, which may reach for the object. The destroyed flag
    // is copied because InheritFlags passes it on only when it changes.
    added.object = this;
    added.type = &type;
    added.objectDestroyed = destroyedInHierarchy;
    added.CreateIfDue();
    added.UpdateRunning();
    return added;
}

void SceneObject::MarkPlacementChanged()
{
    // A changed object's whole subtree is already marked: reading a child's placement refreshes its ancestors.
    if (std::exchange(placementChanged, true))
        return;
    for (const auto& child : children)
        child->MarkPlacementChanged();
}

void SceneObject::UpdateLocalToWorld() const
{
    // Scaling the turned axes means that a point is scaled first, then turned, then moved.
    const Affine local{localTurn.xAxis * localScale.x, localTurn.yAxis * localScale.y, localTurn.zAxis * localScale.z,
                       localPosition};
    // Reading the parent's map refreshes any outdated ancestors on the way.
    localToWorld = Parent() != nullptr ? parent->LocalToWorld() * local : local;
    placementChanged = false;
}

// Leaves the inherited flags as they were; the caller must Propagate once the child is in place.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    adopted.MarkPlacementChanged();
    return adopted;
}

void SceneObject::Propagate(std::span<SceneObject* const> trees)
{
    // One list serves every call: a callback that activates more objects works above the entries of its caller.
    static std::vector<Component*> affected;
    // If the caller's entries fill 0 to 4, a nested call works from 5 and shrinks the list back to
    // 5 at the end.
    const size_t begin = affected.size();
    // The flags of all the trees are settled before the first callback runs, so callbacks see the
    // finished state.
    for (SceneObject* tree : trees)
        tree->InheritFlags(affected);
    const size_t end = affected.size();

    const auto byOrder = [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    };
    const auto first = affected.begin() + static_cast<ptrdiff_t>(begin);
    // Stable, so that components of equal order keep their order in the tree.
    if (!std::is_sorted(first, affected.end(), byOrder))
        std::stable_sort(first, affected.end(), byOrder);

    // Every OnCreate due here comes before the first OnEnable of this list. Indices are used
    // because a nested call may reallocate it. Both steps check the current flags again, so a
    // callback that deactivates an object holds for the entries still to come.
    for (size_t index = begin; index < end; ++index)
        affected[index]->CreateIfDue();
    for (size_t index = begin; index < end; ++index)
        affected[index]->UpdateRunning();
    affected.resize(begin);
}

void SceneObject::InheritFlags(std::vector<Component*>& affected)
{
    const bool active = activeSelf && parent->activeInHierarchy;
    const bool destroyed = destroyedSelf || parent->destroyedInHierarchy;
    // With nothing changed here, nothing below can change either: an object that is itself
    // switched off shields its subtree when its parent becomes active.
    if (active == activeInHierarchy && destroyed == destroyedInHierarchy)
        return;

    activeInHierarchy = active;
    destroyedInHierarchy = destroyed;
    for (const auto& component : components)
    {
        component->objectDestroyed = destroyed;
        affected.push_back(component.get());
    }
    for (const auto& child : children)
        child->InheritFlags(affected);
}

bool SceneObject::Finish(const std::vector<Component*>& doomed)
{
    // A list of its own, which also leaves out components that were finished earlier, so none is
    // destroyed twice.
    std::vector<Component*> finishing;
    for (Component* component : doomed)
    {
        if (!std::exchange(component->finished, true))
            finishing.push_back(component);
    }
    // All are marked before the first is disabled, and all are disabled before the first
    // OnDestroy, so no OnDestroy meets a component of this batch that is still running.
    for (Component* component : finishing)
        component->UpdateRunning();
    for (Component* component : finishing)
    {
        if (component->created)
            RunGuarded([component] { component->OnDestroy(); });
    }
    return !finishing.empty();
}

void SceneObject::FreeDestroyed()
{
    // Taken out first, so that a destructor finds the tree in order; they are freed on return.
    const auto takeLast = [](auto& list, auto isDoomed) {
        // Stable, so the survivors keep their sibling and component order.
        const auto doomed = std::stable_partition(list.begin(), list.end(), std::not_fn(isDoomed));
        std::decay_t<decltype(list)> taken(std::make_move_iterator(doomed), std::make_move_iterator(list.end()));
        list.erase(doomed, list.end());
        return taken;
    };
    const auto freedComponents = takeLast(components, [](const auto& component) { return component->finished; });
    // Declared last and therefore freed first: the children go before this object's own
    // components.
    const auto freedChildren = takeLast(children, [](const auto& child) { return child->released; });
}

} // namespace Keepstone

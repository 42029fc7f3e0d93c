// A piece of behaviour on a scene object, and the callbacks through which the frame drives it.
// An exception from a callback is logged and the frame goes on.
#pragma once

#include "Engine/Base/Handle.h"

#include <memory>
#include <type_traits>

namespace Keepstone
{

class Component;
class Fields;
class Routine;
class SceneObject;

/// What the engine knows about a class of component.
struct ComponentType
{
    std::unique_ptr<Component> (*create)(); ///< None for a class that cannot be authored or copied.
    bool takesFrameSteps;
    bool takesLateSteps;
};

class Component : public Tracked
{
public:
    /// Not yet set in the constructor: reach the object from OnCreate on.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes the component from its object at the end of the frame.
    void Destroy();

    /// True from the moment it or its object is destroyed; it stays readable until the end of the frame.
    bool IsDestroyed() const { return destroyed || objectDestroyed; }

    /// Runs the routine up to its first wait. It ends with the component, or when the object goes inactive.
    void StartRoutine(Routine routine);

    /// Lists the authored fields, which are read from documents and copied by instantiation. See Fields.h.
    virtual void Describe(Fields&) {}

    /// Lower takes its steps earlier. Must not change.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the object first is active; even for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first step.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}

    /// Only after OnCreate. Everything destroyed in the same frame is still readable.
    virtual void OnDestroy() {}

    /// Unless overridden, a lost focus and a pause call OnInterrupted.
    virtual void OnFocusChanged(bool focused)
    {
        if (!focused)
            OnInterrupted();
    }
    virtual void OnPauseChanged(bool paused)
    {
        if (paused)
            OnInterrupted();
    }
    /// The app has lost its focus or been paused: the moment to drop a press, a drag or a choice half made.
    virtual void OnInterrupted() {}
    virtual void OnQuit() {}

private:
    // The lifecycle is one mechanism, shared by the object that owns a component and the scheduler that steps it.
    friend class SceneObject;
    friend class Scheduler;

    void CreateIfDue();
    void UpdateRunning();

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool objectDestroyed = false;
    bool finished = false;
};

namespace Detail
{

template <typename Member>
concept InheritedStep = std::is_same_v<Member, void (Component::*)()>;

template <typename T>
constexpr ComponentType DescribeComponentType()
{
    ComponentType type{nullptr, !requires {requires InheritedStep<decltype(&T::OnFrame)>;
}
, !requires { requires InheritedStep<decltype(&T::OnLateFrame)>; }
}; // namespace Detail
if constexpr (std::is_default_constructible_v<T>)
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
return type;
} // namespace Keepstone

} // namespace Detail

/// A class that does not override a step is never called for it.
template <typename T>
inline constexpr ComponentType ComponentTypeOf = Detail::DescribeComponentType<T>();

} // namespace Keepstone

// References to things that can die. A handle names a slot and the generation that lived in it, so it reads as none
// once its target is freed, yet keeps its identity and hash and can stay a map key.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view> // The lightest header that declares std::hash.

namespace Keepstone
{

template <typename T>
class Handle;

/// The base of everything that a handle can refer to.
class Tracked
{
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Never zero and never reused; later objects have larger ids.
    uint64_t Id() const { return id; }

private:
    template <typename T>
    friend class Handle;

    struct Slot
    {
        Tracked* target = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
    };

    [[noreturn]] static void ThrowDeadHandle();

    /// Slot 0 stays empty: it is what a handle to nothing reads.
    static Slot emptySlot;
    static Slot* slots;

    uint64_t id;
    uint32_t slot;
};

template <typename T>
class Handle
{
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target)
    {
        if (const Tracked* tracked = target)
        {
            slot = tracked->slot;
            generation = Tracked::slots[slot].generation;
        }
    }

    template <typename Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : slot(other.slot), generation(other.generation)
    {
    }

    /// None when the handle is empty or its target has been freed.
    T* Get() const { return static_cast<T*>(Resolve()); }
    explicit operator bool() const { return Resolve() != nullptr; }

    /// Throws when there is no target; the frame logs that and goes on.
    T& operator*() const
    {
        T* target = Get();
        if (target == nullptr)
            Tracked::ThrowDeadHandle();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// Equal for handles to the same target, alive or not. Its order means nothing: never let it decide a run.
    uint64_t Key() const { return uint64_t{generation} << 32 | slot; }

    /// Compares identity, so a dead handle differs from an empty one. Test a handle as a bool to see if it is alive.
    bool operator==(const Handle&) const = default;
    bool operator==(std::nullptr_t) const = delete;

private:
    template <typename Other>
    friend class Handle;

    Tracked* Resolve() const
    {
        const Tracked::Slot& entry = Tracked::slots[slot];
        return entry.generation == generation ? entry.target : nullptr;
    }

    uint32_t slot = 0;
    uint32_t generation = 0;
};

} // namespace Keepstone

template <typename T>
struct std::hash<Keepstone::Handle<T>>
{
    size_t operator()(const Keepstone::Handle<T>& handle) const noexcept { return handle.Key(); }
};

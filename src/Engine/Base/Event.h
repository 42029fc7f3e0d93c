// Multicast callbacks. An event calls the handlers it had when it was raised, in the order they subscribed, and skips
// any whose subscription has ended since. A handler may subscribe, unsubscribe or destroy the publisher.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Keepstone
{

/// Keeps a handler subscribed for as long as it lives. Safe to drop after the publisher has died.
class [[nodiscard]] Subscription
{
public:
    struct Link
    {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> target) : link(std::move(target)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            link = std::move(other.link);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (const auto target = std::exchange(link, {}).lock())
            target->active = false;
    }

    /// Leaves the handler subscribed for the rest of the publisher's life.
    void Detach() { link.reset(); }

    explicit operator bool() const { return !link.expired(); }

private:
    std::weak_ptr<Link> link;
};

template <typename... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler)
    {
        if (!state)
            state = std::make_shared<State>();
        state->Compact();
        return Subscription(state->entries.emplace_back(std::make_shared<Entry>(std::move(handler))));
    }

    /// Subscribes for the event's whole life. For handlers that are sure to outlive the publisher.
    void Listen(Handler handler) { Subscribe(std::move(handler)).Detach(); }

    void Raise(Args... args) const
    {
        if (!state)
            return;
        const Dispatch dispatch(state);
        const auto& entries = dispatch.state->entries;
        for (size_t index = 0, count = entries.size(); index < count; ++index)
        {
            const Entry& entry = *entries[index];
            if (entry.active)
                entry.handler(args...);
        }
    }

    /// Ends every subscription.
    void Clear()
    {
        if (!state)
            return;
        for (const auto& entry : state->entries)
            entry->active = false;
        state.reset();
    }

    size_t SubscriberCount() const
    {
        size_t count = 0;
        for (size_t index = 0; state && index < state->entries.size(); ++index)
            count += state->entries[index]->active ? 1 : 0;
        return count;
    }

private:
    struct Entry : Subscription::Link
    {
        explicit Entry(Handler callback) : handler(std::move(callback)) {}
        Handler handler;
    };

    struct State
    {
        /// Entries stay in place during a dispatch, which is what makes it a snapshot without a copy.
        void Compact()
        {
            if (dispatchDepth == 0)
                std::erase_if(entries, [](const auto& entry) { return !entry->active; });
        }

        std::vector<std::shared_ptr<Entry>> entries;
        int dispatchDepth = 0;
    };

    /// Keeps the handlers alive while they run, even if one of them destroys the event.
    struct Dispatch
    {
        explicit Dispatch(std::shared_ptr<State> shared) : state(std::move(shared)) { ++state->dispatchDepth; }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        ~Dispatch() { --state->dispatchDepth; }

        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> state;
};

} // namespace Keepstone

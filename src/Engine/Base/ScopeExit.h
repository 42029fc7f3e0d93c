// Runs an action when a scope is left, by a return or by an exception.
#pragma once

#include <utility>

namespace Keepstone
{

template <typename Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

} // namespace Keepstone

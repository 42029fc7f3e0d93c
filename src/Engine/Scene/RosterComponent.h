// A base for components that are looked up as a kind, such as all cameras: it keeps a list of those that are active and
// enabled. A subclass that overrides OnEnable or OnDisable calls the base's.
#pragma once

#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

namespace Keepstone
{

template <typename T>
class RosterComponent : public Component
{
public:
    /// In no particular order, and valid only until one of them is enabled or disabled.
    static std::span<T* const> AllEnabled() { return roster; }

    void OnEnable() override
    {
        rosterIndex = roster.size();
        roster.push_back(static_cast<T*>(this));
    }

    void OnDisable() override
    {
        roster[rosterIndex] = roster.back();
        roster[rosterIndex]->rosterIndex = rosterIndex;
        roster.pop_back();
    }

private:
    friend T;

    RosterComponent() = default;

    static inline std::vector<T*> roster;
    size_t rosterIndex = 0;
};

} // namespace Keepstone

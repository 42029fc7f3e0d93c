// A facility that the whole game reaches without passing it around. Whoever creates one makes it the current one for
// as long as it lives, which is how a program or a test supplies its own.
#pragma once

#include <cassert>

namespace Keepstone
{

template <typename T>
class Service
{
public:
    static T& Get()
    {
        assert(current != nullptr);
        return *static_cast<T*>(current);
    }

    /// None while no such service exists.
    static T* TryGet() { return static_cast<T*>(current); }

protected:
    ~Service() { current = previous; }

private:
    friend T;

    Service() : previous(current) { current = this; }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static inline Service* current = nullptr;
    Service* previous;
};

} // namespace Keepstone

// The values that a label was last written from, so that polling the run every frame builds no strings.
#pragma once

#include <optional>
#include <tuple>

namespace Keepstone
{

template <typename... Values>
class Watched
{
public:
    /// Stores the values and tells whether any differs from the last call's. The first call always does.
    bool Changed(const Values&... current)
    {
        if (last && *last == std::tie(current...))
            return false;
        last.emplace(current...);
        return true;
    }

    void Forget() { last.reset(); }

private:
    std::optional<std::tuple<Values...>> last;
};

} // namespace Keepstone

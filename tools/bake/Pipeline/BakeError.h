// The one exception of the baker: a fault in a source, worded for the person who has to mend it.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Keepstone
{
class BakeError : public std::runtime_error
{
public:
    template <typename... Args>
    explicit BakeError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};
} // namespace Keepstone

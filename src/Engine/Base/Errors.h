// The game's own exception. Misused arguments raise std::invalid_argument.
#pragma once

#include <stdexcept>

namespace Keepstone
{

/// Authored content is missing or invalid: a faulty file, or a template without a child that the code needs.
class ContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Keepstone

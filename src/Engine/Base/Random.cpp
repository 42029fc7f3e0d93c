/*
 * Seeds a generator from two draws of std::random_device, high 32 bits first.
 */
#include "Engine/Base/Random.h"

#include <random>

namespace Keepstone
{

Random Random::Unseeded()
{
    std::random_device device;
    const uint64_t high = device();
    return Random(static_cast<int64_t>(high << 32 | device()));
}

} // namespace Keepstone

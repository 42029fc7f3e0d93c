// A 64-bit FNV-1a digest of everything that a job's result depends on.
#pragma once

#include <cstdint>
#include <string_view>

namespace Keepstone
{
class Fingerprint
{
public:
    Fingerprint& Add(std::string_view bytes)
    {
        for (const char byte : bytes)
            Mix(static_cast<unsigned char>(byte));
        return Add(bytes.size());
    }

    Fingerprint& Add(std::uint64_t number)
    {
        for (int shift = 0; shift < 64; shift += 8)
            Mix(static_cast<unsigned char>(number >> shift));
        return *this;
    }

    std::uint64_t Value() const { return value; }

private:
    void Mix(unsigned char byte) { value = (value ^ byte) * 0x100000001b3; }

    std::uint64_t value = 0xcbf29ce484222325;
};
} // namespace Keepstone

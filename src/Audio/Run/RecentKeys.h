// A map that remembers only its newest keys. Once it is full it no longer allocates.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Keepstone
{

template <typename Key, size_t Capacity, typename Value = bool, typename Hash = std::hash<Key>>
class RecentKeys
{
public:
    RecentKeys() { places.fill(Empty); }

    Value* Find(const Key& key)
    {
        const uint32_t slot = places[PlaceOf(key)];
        return slot != Empty ? &values[slot].value : nullptr;
    }

    /// The key's value. A new key gets a default one and, when there is no room, the place of the oldest.
    Value& operator[](const Key& key)
    {
        if (Value* known = Find(key))
            return *known;

        const size_t index = addedCount++ % Capacity;
        if (index < keys.size())
        {
            Forget(keys[index]);
        }
        else
        {
            keys.resize(index + 1);
            values.resize(index + 1);
        }
        keys[index] = key;
        values[index] = {};
        places[PlaceOf(key)] = static_cast<uint32_t>(index);
        return values[index].value;
    }

    void Clear() { *this = {}; }

private:
    struct Slot
    {
        Value value{};
    };

    // An open-addressed index of the slots, half full at most.
    static constexpr size_t TableSize = std::bit_ceil(2 * Capacity);
    static constexpr size_t Mask = TableSize - 1;
    static constexpr uint32_t Empty = UINT32_MAX;

    static size_t HomeOf(const Key& key)
    {
        constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15u;
        return static_cast<size_t>((uint64_t{Hash{}(key)} * GoldenRatio) >> (64 - std::countr_zero(TableSize)));
    }

    /// Where the key is, or the empty place where it would go.
    size_t PlaceOf(const Key& key) const
    {
        size_t place = HomeOf(key);
        while (places[place] != Empty && !(keys[places[place]] == key))
            place = (place + 1) & Mask;
        return place;
    }

    /// Takes a key out of the index, and moves back those that probed past it.
    void Forget(const Key& key)
    {
        size_t hole = PlaceOf(key);
        places[hole] = Empty;
        for (size_t place = (hole + 1) & Mask; places[place] != Empty; place = (place + 1) & Mask)
        {
            const size_t home = HomeOf(keys[places[place]]);
            if (((place - home) & Mask) >= ((place - hole) & Mask))
            {
                places[hole] = std::exchange(places[place], Empty);
                hole = place;
            }
        }
    }

    std::vector<Key> keys;
    std::vector<Slot> values;
    std::array<uint32_t, TableSize> places;
    size_t addedCount = 0;
};

} // namespace Keepstone

// A map that remembers only its newest keys. Once it is full it no longer allocates.
#pragma once

#include <algorithm>
#include <vector>

namespace Keepstone
{

template <typename Key, size_t Capacity, typename Value = bool>
class RecentKeys
{
public:
    /// Looks from the newest key back, as a key is mostly asked for soon after it was added.
    Value* Find(const Key& key)
    {
        if (keys.empty())
            return nullptr;
        const size_t newest = (addedCount - 1) % Capacity;
        for (size_t step = 0; step < keys.size(); ++step)
        {
            const size_t index = newest >= step ? newest - step : newest + keys.size() - step;
            if (keys[index] == key)
                return &values[index].value;
        }
        return nullptr;
    }

    /// The key's value. A new key gets a default one and, when there is no room, the place of the oldest.
    Value& operator[](const Key& key)
    {
        if (Value* known = Find(key))
            return *known;

        const size_t index = addedCount++ % Capacity;
        keys.resize(std::min(addedCount, Capacity));
        values.resize(keys.size());
        keys[index] = key;
        values[index] = {};
        return values[index].value;
    }

    void Clear() { *this = {}; }

private:
    struct Slot
    {
        Value value{};
    };

    std::vector<Key> keys;
    std::vector<Slot> values;
    size_t addedCount = 0;
};

} // namespace Keepstone

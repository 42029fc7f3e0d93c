// Shader property values that override a material's for one renderer. A block holds its values in place, so setting,
// copying and clearing it never allocates.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Strings.h"

#include <array>

namespace Keepstone
{

/// The name of a shader property, such as "_Erosion". Keep it in a constant: it is hashed at compile time then.
class PropertyId
{
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : hash(HashString(name)) {}
    constexpr explicit PropertyId(std::string_view name) : hash(HashString(name)) {}

    constexpr bool operator==(const PropertyId&) const = default;

private:
    uint32_t hash = 0;
};

template <size_t Capacity>
class PropertyValues
{
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0.0f, 0.0f, 0.0f}); }
    void SetColor(PropertyId id, const Color& value) { SetVector(id, {value.r, value.g, value.b, value.a}); }

    /// Throws std::out_of_range beyond the capacity.
    void SetVector(PropertyId id, const Vec4& value)
    {
        const size_t index = IndexOf(id);
        ids.at(index) = id;
        values[index] = value;
        count = std::max(count, index + 1);
    }

    const Vec4* Find(PropertyId id) const
    {
        const size_t index = IndexOf(id);
        return index < count ? &values[index] : nullptr;
    }

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id, float fallback = 0.0f) const { return Has(id) ? Find(id)->x : fallback; }
    Color GetColor(PropertyId id, const Color& fallback = Color::White()) const
    {
        const Vec4* value = Find(id);
        return value != nullptr ? Color{value->x, value->y, value->z, value->w} : fallback;
    }

    bool IsEmpty() const { return count == 0; }
    bool IsFull() const { return count == Capacity; }
    void Clear() { count = 0; }

private:
    size_t IndexOf(PropertyId id) const
    {
        size_t index = 0;
        while (index < count && ids[index] != id)
            ++index;
        return index;
    }

    size_t count = 0;
    std::array<PropertyId, Capacity> ids{};
    std::array<Vec4, Capacity> values{};
};

using PropertyBlock = PropertyValues<6>;

} // namespace Keepstone

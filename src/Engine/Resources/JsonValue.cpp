/*
 * Reads typed values out of parsed JSON and reports a mismatch as a ContentError with its place.
 * Element and Member hand out new values that point back to the one they came from, and Place
 * follows those links up to the top to build the path. Checks go through Expect or Fail, so the
 * path is built only when a check fails. The JSON must outlive the values, since they hold
 * pointers into it.
 */
#include "Engine/Resources/JsonValue.h"

#include "Engine/Base/Errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Keepstone
{

bool JsonValue::IsNull() const
{
    return json->is_null();
}

bool JsonValue::IsText() const
{
    return json->is_string();
}

bool JsonValue::IsNumber() const
{
    return json->is_number();
}

bool JsonValue::IsList() const
{
    return json->is_array();
}

bool JsonValue::AsBool() const
{
    Expect(json->is_boolean(), "true or false");
    return json->get<bool>();
}

int64_t JsonValue::AsInteger(int64_t min, int64_t max) const
{
    constexpr double Int64Limit = 0x1p63;
    const double number = AsDouble();
    // Also accepts whole numbers written as 3.0; 3.5 fails because its floor is 3.
    Expect(std::floor(number) == number, "a whole number");
    // Checked before the conversion, because casting a double outside the range of int64_t is
    // undefined.
    Expect(std::abs(number) < Int64Limit, "a number in range");
    // Read from the stored number, not from the double, which cannot hold every integer above
    // 2^53.
    const auto value = json->get<int64_t>();
    Expect(value >= min && value <= max, "a number in range");
    return value;
}

float JsonValue::AsFloat() const
{
    const auto value = static_cast<float>(AsDouble());
    Expect(std::isfinite(value), "a number in range");
    return value;
}

double JsonValue::AsDouble() const
{
    Expect(IsNumber(), "a number");
    return json->get<double>();
}

const std::string& JsonValue::AsText() const
{
    Expect(IsText(), "a text");
    return json->get_ref<const std::string&>();
}

void JsonValue::AsFloats(std::span<float> values, size_t required) const
{
    const size_t count = ListSize();
    if (count < required || count > values.size())
        Fail(fmt::format("expected {} numbers", values.size()));
    for (size_t index = 0; index < count; ++index)
        values[index] = Element(index).AsFloat();
}

size_t JsonValue::ListSize() const
{
    Expect(IsList(), "a list");
    return json->size();
}

JsonValue JsonValue::Element(size_t index) const
{
    JsonValue element((*json)[index]);
    element.parent = this;
    element.position = index;
    return element;
}

size_t JsonValue::MemberCount() const
{
    Expect(json->is_object(), "an object");
    return json->size();
}

const std::string& JsonValue::MemberName(size_t index) const
{
    // The index is not checked and must be below MemberCount.
    return json->get_ref<const Json::object_t&>().data()[index].first;
}

std::optional<JsonValue> JsonValue::Member(std::string_view name) const
{
    Expect(json->is_object(), "an object");
    for (const auto& [memberName, value] : json->get_ref<const Json::object_t&>())
    {
        if (memberName != name || value.is_null())
            continue;
        JsonValue member(value);
        member.parent = this;
        // Views the key in the document, not the argument, which may be gone sooner.
        member.key = memberName;
        return member;
    }
    return std::nullopt;
}

bool JsonValue::IsNullMember(std::string_view name) const
{
    Expect(json->is_object(), "an object");
    const auto& members = json->get_ref<const Json::object_t&>();
    return std::ranges::any_of(members,
                               [name](const auto& member) { return member.first == name && member.second.is_null(); });
}

void JsonValue::Fail(std::string_view problem) const
{
    throw ContentError(fmt::format("at {}: {}", parent != nullptr ? Place() : "the top", problem));
}

std::string JsonValue::Place() const
{
    if (parent == nullptr)
        return "";
    // The parent's type decides whether position or key is the one that was set.
    return parent->IsList() ? fmt::format("{}[{}]", parent->Place(), position)
                            : fmt::format("{}/{}", parent->Place(), key);
}

void JsonValue::Expect(bool matches, std::string_view expected) const
{
    if (!matches)
        Fail(fmt::format("expected {}", expected));
}

} // namespace Keepstone

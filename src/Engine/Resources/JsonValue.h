// A value inside a JSON document that knows its place there, so that a fault can be named.
// Every reader throws ContentError when the value has another type or does not fit.
#pragma once

#include "Engine/Resources/Json.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Keepstone
{

class JsonValue
{
public:
    explicit JsonValue(const Json& document) : json(&document) {}

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min, int64_t max) const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    /// A list of at least `required` numbers, and no more than fit. The rest of `values` is left alone.
    void AsFloats(std::span<float> values, size_t required) const;

    /// Values found through this one must not outlive it.
    size_t ListSize() const;
    JsonValue Element(size_t index) const;
    size_t MemberCount() const;
    const std::string& MemberName(size_t index) const;

    /// None when the key is absent or its value is null.
    std::optional<JsonValue> Member(std::string_view name) const;

    /// True when the key is present with the value null, which Member does not tell from an absent key.
    bool IsNullMember(std::string_view name) const;

    /// Throws a ContentError that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The way to this value from the top, such as "/children[2]/sprites[0]"; empty at the top.
    std::string Place() const;

private:
    void Expect(bool matches, std::string_view expected) const;

    const Json* json;
    const JsonValue* parent = nullptr;
    std::string_view key;
    size_t position = 0;
};

} // namespace Keepstone

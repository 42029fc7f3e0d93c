/*
 * Reads vectors, colours and rectangles for the record reader. Float types go through a small
 * array that AsFloats fills, and what the array holds beforehand serves as the default.
 */
#include "Engine/Resources/Fields.h"

#include "Engine/Resources/Resources.h"

namespace Keepstone
{

void Fields::ReportMissing(const JsonValue& json)
{
    Resources::Get().WarnMissing(json.AsText(), json.Place());
}

void Fields::ReadValue(const JsonValue& json, Vec2& value)
{
    std::array<float, 2> numbers{};
    json.AsFloats(numbers, 2);
    value = {numbers[0], numbers[1]};
}

void Fields::ReadValue(const JsonValue& json, Vec3& value)
{
    // Starting from the current value lets a component that AsFloats does not write keep it.
    std::array numbers{value.x, value.y, value.z};
    json.AsFloats(numbers, 2);
    value = {numbers[0], numbers[1], numbers[2]};
}

void Fields::ReadValue(const JsonValue& json, Vec4& value)
{
    std::array<float, 4> numbers{};
    json.AsFloats(numbers, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Fields::ReadValue(const JsonValue& json, Vec2i& value)
{
    if (json.ListSize() != 2)
        json.Fail("expected 2 numbers");
    // Each element goes through the integer reader, which passes on the limits of int.
    ReadValue(json.Element(0), value.x);
    ReadValue(json.Element(1), value.y);
}

void Fields::ReadValue(const JsonValue& json, Color& value)
{
    if (json.IsText())
    {
        const auto color = Color::Parse(json.AsText());
        if (!color)
            json.Fail("expected a colour such as \"#F5E8C5\"");
        value = *color;
        return;
    }
    // Starting from ones leaves the colour opaque when AsFloats writes only three numbers.
    std::array numbers{1.0f, 1.0f, 1.0f, 1.0f};
    json.AsFloats(numbers, 3);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Fields::ReadValue(const JsonValue& json, Rect& value)
{
    Vec4 numbers;
    ReadValue(json, numbers);
    // The four numbers are x, y, width and height, not two corners.
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

} // namespace Keepstone

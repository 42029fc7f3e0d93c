// Vectors and the scalar helpers that the rules rely on.
// Everything here gives the same bits on every processor, except the functions that take or return an angle.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Keepstone
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegreesToRadians = Pi / 180.0f;
constexpr float RadiansToDegrees = 180.0f / Pi;
/// In radians. Points turned by it one after another spread evenly round a circle, as the seeds of a sunflower do.
constexpr float GoldenAngle = 2.399963f;

/// Accepts min > max: a value below min gives min, else one above max gives max.
template <typename T>
constexpr T Clamp(T value, T min, T max)
{
    if (value < min)
        return min;
    return value > max ? max : value;
}

template <std::floating_point T>
constexpr T Clamp01(T value)
{
    return Clamp(value, T{0}, T{1});
}

/// Truncates towards zero and saturates at the integer's range. NaN gives 0.
template <std::signed_integral Int = int>
constexpr Int SaturateToInt(double value)
{
    using Limits = std::numeric_limits<Int>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return SaturateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value)
{
    return SaturateToInt(std::floor(value));
}

inline int CeilToInt(double value)
{
    return SaturateToInt(std::ceil(value));
}

template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, Int b)
{
    Int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

/// Equal within a millionth of the larger magnitude.
inline bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

template <typename T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Stays between the two ends whatever t is.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the ends, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Eases from 0 to 1 as t goes from 0 to 1.
constexpr float SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

/// Wraps the value into 0..length.
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// What is left of the value past the whole number below it: 0 up to 1, also for a negative value.
inline float Fraction(float value)
{
    return value - std::floor(value);
}

constexpr float MoveTowards(float current, float target, float maxStep)
{
    if (target > current)
        return target - current <= maxStep ? target : current + maxStep;
    return current - target <= maxStep ? target : current - maxStep;
}

constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Positive when b lies counter-clockwise of a.
constexpr float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

constexpr Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <typename T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

template <Vector V>
constexpr float LengthSquared(const V& v)
{
    return Dot(v, v);
}

template <Vector V>
float Length(const V& v)
{
    return std::sqrt(Dot(v, v));
}

template <Vector V>
float Distance(const V& a, const V& b)
{
    return Length(a - b);
}

/// The zero vector for one shorter than 1e-5.
template <Vector V>
V Normalized(const V& v)
{
    const float length = Length(v);
    return length > 1e-5f ? v / length : V{};
}

template <Vector V>
V MoveTowards(const V& current, const V& target, float maxStep)
{
    const V offset = target - current;
    const float distance = Length(offset);
    return distance == 0.0f || distance <= maxStep ? target : current + offset / distance * maxStep;
}

/// A quarter turn counter-clockwise.
constexpr Vec2 Perpendicular(Vec2 v)
{
    return {-v.y, v.x};
}

/// The unit vector at an angle counter-clockwise from +x.
inline Vec2 DirectionOf(float degrees)
{
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

/// Degrees counter-clockwise from +x. For presentation only: the result differs between processors.
inline float AngleOf(Vec2 direction)
{
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

inline Vec2 Rotated(Vec2 v, float degrees)
{
    const Vec2 turn = DirectionOf(degrees);
    return turn * v.x + Perpendicular(turn) * v.y;
}

} // namespace Keepstone

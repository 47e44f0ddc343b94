#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace PL {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float pi = std::numbers::pi_v<float>;

/// Red, green, blue and alpha from 0 to 1, not premultiplied. White unless said otherwise.
struct Color {
    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// An upright rectangle between two corners.
struct Rect {
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;

    Vec2 min{0};
    Vec2 max{0};
};

/// Not clamped: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::nearbyint(static_cast<double>(from) + static_cast<double>(to - from) * t));
    } else {
        return t == 1 ? to : from + (to - from) * t;
    }
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float Radians(float degrees) {
    return degrees * pi / 180;
}

/// Halves go to the even neighbour. Beyond the range of int it saturates, and what is not a number gives 0.
int RoundToInt(double value);
int FloorToInt(double value);

}  // namespace PL

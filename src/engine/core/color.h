#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// An sRGB colour with straight alpha, each channel in 0..1. In data: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    // Accepts '#' followed by 3, 4, 6 or 8 hex digits.
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color COLOR_CLEAR{0, 0, 0, 0};
inline constexpr Color COLOR_BLACK{0, 0, 0};
inline constexpr Color COLOR_WHITE{1, 1, 1};
inline constexpr Color COLOR_RED{1, 0, 0};
inline constexpr Color COLOR_GREEN{0, 1, 0};

} // namespace Engine

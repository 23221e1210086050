#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include <glm/vec3.hpp>

namespace Halvora::Util {

// Numeric helpers. Every Lerp clamps its factor to 0..1, and the integer ones truncate toward zero.
class MathUtil {
public:
    static constexpr double PI_HALF = 1.5707963267948966;
    static constexpr double TAU = 6.283185307179586;
    static constexpr double PHI = 1.618033988749895;
    static constexpr double SQRT2 = 1.4142135623730951;

    static constexpr bool IsOdd(std::integral auto num) { return (num & 1) != 0; }

    // Unlike std::clamp, defined for crossed bounds: min is tested first.
    template <class T>
    static constexpr T Clamp(T value, T min, T max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }

    template <std::floating_point T>
    static constexpr T Clamp01(T value) {
        return Clamp<T>(value, 0, 1);
    }

    template <class T, std::floating_point Factor>
    static constexpr T Lerp(T a, T b, Factor t) {
        using Real = std::common_type_t<T, Factor>;
        return static_cast<T>(static_cast<Real>(a) + Clamp01<Real>(t) * (static_cast<Real>(b) - static_cast<Real>(a)));
    }

    static double Repeat(double t, double length);
    static double PingPong(double t, double length);

    template <std::integral T>
    static T Repeat(T point, T length, bool isMirror) {
        if (length == 0) {
            return 0;
        }
        const auto t = static_cast<double>(point);
        const auto span = static_cast<double>(length);
        return static_cast<T>(isMirror ? PingPong(t, span) : Repeat(t, span));
    }

    // Truncates toward zero. A zero divisor gives the quotient 0 and the remainder a.
    template <std::integral T>
    static constexpr T DivRem(T a, T b, T& result) {
        const T quotient = b == 0 ? 0 : a / b;
        result = a - quotient * b;
        return quotient;
    }

    // Rounds down, so -7 and 2 give -4 and 1.
    template <std::floating_point T>
    static T DivRem(T a, T b, T& result) {
        const T quotient = std::floor(a / b);
        result = a - quotient * b;
        return quotient;
    }

    static float SqrDistance(const glm::vec3& a, const glm::vec3& b);
    static glm::vec3 Calc_Bezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end, float factor);

    // Where factor lies from a (0) to b (1), clamped. Equal bounds give 0 below them and 1 from there on.
    static float Calc_Percent_Between_A_and_B(float a, float b, float factor);
    static float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);

    // Wraps round at 32 bits; 1 for a power of 0 or less.
    static int PowInt(int value, int pow);
};

} // namespace Halvora::Util

#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "foundation/math_util.h"

namespace Halvora::Util {

// Component-wise operations on vectors of two to four floats or integers, squared distances and Bezier points.
class VectorExtensions {
public:
    template <class Vector>
    static float SqrDistance(const Vector& a, const Vector& b) {
        return glm::dot(b - a, b - a);
    }

    // The factor is not clamped.
    static glm::vec3 CalcBezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end, float factor) {
        const float rest = 1 - factor;
        return rest * rest * start + 2 * rest * factor * middle + factor * factor * end;
    }

    static glm::vec3 CalcBezier(const glm::vec3& start, const glm::vec3& middle1, const glm::vec3& middle2,
                                const glm::vec3& end, float factor) {
        return (1 - factor) * CalcBezier(start, middle1, middle2, factor) +
               factor * CalcBezier(middle1, middle2, end, factor);
    }

    template <class Vector>
    static Vector Multiply(const Vector& a, const Vector& b) {
        return a * b;
    }

    // Integer components truncate toward zero, and a zero divisor gives 0.
    template <class Vector>
    static Vector Divide(const Vector& a, const Vector& b) {
        if constexpr (std::integral<typename Vector::value_type>) {
            Vector remainder;
            return DivRem(a, b, remainder);
        } else {
            return a / b;
        }
    }

    // Each component takes the sign of a's.
    template <class Vector>
    static Vector Remainder(const Vector& a, const Vector& b) {
        if constexpr (std::integral<typename Vector::value_type>) {
            return a - Divide(a, b) * b;
        } else {
            return Generate<Vector>([&](int i) { return std::fmod(a[i], b[i]); });
        }
    }

    template <class Vector>
        requires std::integral<typename Vector::value_type>
    static Vector DivRem(const Vector& a, const Vector& b, Vector& result) {
        return Generate<Vector>([&](int i) { return MathUtil::DivRem(a[i], b[i], result[i]); });
    }

    template <class Vector>
    static Vector Clamp(const Vector& value, const Vector& min, const Vector& max) {
        return Generate<Vector>([&](int i) { return MathUtil::Clamp(value[i], min[i], max[i]); });
    }

    template <class Vector>
    static Vector Clamp01(const Vector& value) {
        return Clamp(value, Vector(0), Vector(1));
    }

    // t is clamped to 0..1.
    template <class Vector>
    static Vector Lerp(const Vector& a, const Vector& b, float t) {
        return a + (b - a) * MathUtil::Clamp01(t);
    }

private:
    template <class Vector>
    static Vector Generate(const auto& component) {
        Vector result;
        for (int i = 0; i < Vector::length(); ++i) {
            result[i] = component(i);
        }
        return result;
    }
};

} // namespace Halvora::Util

/*
 * Wraps and folds numbers into a range, and turns a value's place between two bounds into a
 * clamped fraction or an interpolated value.
 */
#include "foundation/math_util.h"

#include <algorithm>
#include <limits>

#include "foundation/vector_extensions.h"

namespace Halvora::Util {

namespace {

bool AreNearlyEqual(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace

double MathUtil::Repeat(double t, double length) {
    // floor makes negative input wrap upward: -1 with length 3 gives -1 + 3 = 2. The clamp catches
    // rounding at the edges.
    return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

double MathUtil::PingPong(double t, double length) {
    // Rises to length, then falls: 4 with length 3 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(t, 2 * length) - length);
}

float MathUtil::SqrDistance(const glm::vec3& a, const glm::vec3& b) {
    return VectorExtensions::SqrDistance(a, b);
}

glm::vec3 MathUtil::Calc_Bezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end, float factor) {
    return VectorExtensions::CalcBezier(start, middle, end, factor);
}

float MathUtil::Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Keeps a zero or tiny span out of the division below.
    if (AreNearlyEqual(a, b)) {
        return factor < a ? 0.0f : 1.0f;
    }
    return Clamp01((factor - a) / (b - a));
}

float MathUtil::Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

int MathUtil::PowInt(int value, int pow) {
    // Unsigned arithmetic wraps on overflow, where signed would be undefined.
    uint32_t result = 1;
    for (int i = 0; i < pow; ++i) {
        result *= static_cast<uint32_t>(value);
    }
    return static_cast<int>(result);
}

} // namespace Halvora::Util

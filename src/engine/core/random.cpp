/*
 * Derives integers, floats and points from one 64-bit generator. Every draw advances the state, so
 * changing how many draws a method makes shifts all later results of that stream.
 */
#include "engine/core/random.h"

namespace Engine {

int RandomStream::Range(int min, int maxExclusive) {
    // Widened to 64 bits because the span of two ints can overflow an int. A reversed range counts
    // down from min: Range(5, 2) gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomStream::Value() {
    // A float holds every 24-bit integer exactly, so both 0 and 1 can come up.
    constexpr std::uint64_t LARGEST = (1U << 24U) - 1;
    return static_cast<float>(Next() & LARGEST) / static_cast<float>(LARGEST);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Value() * 2 * PI;
    // The square root spreads points evenly over the area: a quarter of them fall within radius
    // 0.5, which has a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    // Draws from the enclosing cube until a point lands in the ball, so the number of draws
    // varies.
    while (true) {
        const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SqrLength(point) <= 1)
            return point;
    }
}

// SplitMix64: eight bytes of state, where every particle system carries a stream.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

} // namespace Engine

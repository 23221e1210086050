#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace Engine {

// A small sequence of random numbers that is the same on every machine for one seed. Anything that is only for show
// keeps a stream of its own, so that it cannot change the course of play.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    // Leaves out the upper bound; an empty range gives `min`.
    int Range(int min, int maxExclusive);
    // Includes both ends.
    float Range(float min, float max);
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

// The stream that gameplay draws from.
class Random {
public:
    static void Seed(std::uint64_t seed) { _stream = RandomStream(seed); }

    static int Range(int min, int maxExclusive) { return _stream.Range(min, maxExclusive); }
    static float Range(float min, float max) { return _stream.Range(min, max); }
    static float Value() { return _stream.Value(); }
    static Vec2 InsideUnitCircle() { return _stream.InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return _stream.InsideUnitSphere(); }

private:
    static inline constinit RandomStream _stream;
};

} // namespace Engine

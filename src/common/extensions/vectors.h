/*
 * Small pure functions on vectors: they take their arguments by value and return a new result, so
 * a call whose result is dropped has no effect. The turning functions build on Rotate, and the
 * angle functions on ToRad or AngleBetween.
 */
#pragma once

#include "common/extensions/namespace.h"
#include "engine/core/math.h"

#include <limits>
#include <span>

// Shortcuts on vectors. Angles are in degrees and turn counter-clockwise, unless the name says radians.
namespace Tavrel::Common::Exrensions {

inline Vec2 GetXY(Vec3 a) {
    return {a.x, a.y};
}

inline Vec2 xy(Vec3 a) {
    return GetXY(a);
}

inline Vec2 xz(Vec3 a) {
    return {a.x, a.z};
}

inline Vec3 GetXY0(Vec3 a) {
    return {a.x, a.y, 0};
}

inline Vec3 Copy(Vec3 a) {
    return a;
}

inline Vec3 SetXY(Vec3 a, Vec2 b) {
    return {b, a.z};
}

// A span with fewer than three floats gives back the vector unchanged; floats after the third are
// ignored.
inline Vec3 SetXYZ(Vec3 a, std::span<const float> f) {
    return f.size() >= 3 ? Vec3(f[0], f[1], f[2]) : a;
}

inline Vec3 AddXY(Vec3 a, Vec2 b) {
    return a + Vec3(b, 0);
}

inline Vec3 SubXY(Vec3 a, Vec2 b) {
    return a - Vec3(b, 0);
}

inline Vec3 AddZ(Vec3 a, float z) {
    return {a.x, a.y, a.z + z};
}

inline Vec3 MulEach(Vec3 a, Vec3 b) {
    return a * b;
}

inline Vec2 MulEach(Vec2 a, Vec2 b) {
    return a * b;
}

inline Vec3 MulEach(Vec3 a, float f) {
    return a * f;
}

inline Vec2 DivEach(Vec2 a, Vec2 b) {
    return a / b;
}

// Compares squares to spare the square root, so the sign of r is lost: -2 acts like 2. A length
// equal to r does not count as shorter.
inline bool MagnitudeIsShorterThan(Vec3 a, float r) {
    return SqrLength(a) < r * r;
}

// The two radii may come in either order, and both ends are excluded: with 1 and 3, a length of 3
// fails.
inline bool MagnitudeIsBetweenThan(Vec3 a, float r1, float r2) {
    const auto [low, high] = std::minmax(r1, r2);
    return low * low < SqrLength(a) && SqrLength(a) < high * high;
}

// The tolerance is relative and taken per component: near 1000 it is about 0.001, while 0 and 1e-7
// count as different. The tiny floor makes two exact zeros equal, since the strict comparison
// would fail against a tolerance of 0.
inline bool Approximately(Vec3 a, Vec3 b) {
    const Vec3 tolerance =
        glm::max(1e-6F * glm::max(glm::abs(a), glm::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return glm::all(glm::lessThan(glm::abs(a - b), tolerance));
}

inline Vec2 Rotate(Vec2 a, float degrees) {
    const float sine = std::sin(degrees * DEG_TO_RAD);
    const float cosine = std::cos(degrees * DEG_TO_RAD);
    return {a.x * cosine - a.y * sine, a.x * sine + a.y * cosine};
}

// Turns x towards z and keeps y: (1, 5, 0) by 90 degrees gives about (0, 5, 1).
inline Vec3 RotateYAxis(Vec3 a, float degrees) {
    const Vec2 turned = Rotate(xz(a), degrees);
    return {turned.x, a.y, turned.y};
}

// Zero degrees points along positive x: around (2, 3) at distance 4 and 90 degrees lies about (2,
// 7).
inline Vec2 Around(Vec2 a, float distance, float degrees) {
    return a + Rotate({distance, 0}, degrees);
}

inline Vec2 Invert(Vec2 a) {
    return -a;
}

inline Vec2 InvertX(Vec2 a) {
    return {-a.x, a.y};
}

inline Vec2 InvertY(Vec2 a) {
    return {a.x, -a.y};
}

inline Vec3 ToXY0(Vec2 a) {
    return {a, 0};
}

inline Vec3 ToXYN(Vec2 a, float n) {
    return {a, n};
}

// The angle from the positive x axis, between -pi and pi; the zero vector gives zero.
inline float ToRad(Vec2 a) {
    return std::atan2(a.y, a.x);
}

inline float ToDegree(Vec2 a) {
    return ToRad(a) * RAD_TO_DEG;
}

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}

inline float angleDegree(Vec2 a, Vec2 b) {
    return AngleBetween(ToXY0(a), ToXY0(b));
}

inline float angleRadian(Vec2 a, Vec2 b) {
    return angleDegree(a, b) * DEG_TO_RAD;
}

} // namespace Tavrel::Common::Exrensions

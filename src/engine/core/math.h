#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed with Y up and +Z forward; a yaw of 90 faces +X. Angles are in degrees. Vectors start at zero,
// rotations and matrices at the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979F;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline constexpr Vec3 VEC_ZERO{0, 0, 0};
inline constexpr Vec3 VEC_ONE{1, 1, 1};
inline constexpr Vec3 VEC_RIGHT{1, 0, 0};
inline constexpr Vec3 VEC_UP{0, 1, 0};
inline constexpr Vec3 VEC_FORWARD{0, 0, 1};
inline constexpr Quat QUAT_IDENTITY{1, 0, 0, 0};

// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5F; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
    }
    // The smallest rectangle that holds both.
    Rect Union(const Rect& other) const {
        const Vec2 low = glm::min(min, other.min);
        return {low, glm::max(Max(), other.Max()) - low};
    }
    bool operator==(const Rect&) const = default;
};

// NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0.0F;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where the value lies between the ends, in 0..1; 0 when the ends are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Wraps the value into 0..length.
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

inline float SqrLength(Vec2 vector) {
    return glm::dot(vector, vector);
}

inline float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 from, Vec3 to);

Quat AngleAxis(float degrees, Vec3 axis);
// Rolls about Z, then pitches about X, then yaws about Y.
Quat FromEuler(Vec3 degrees);
// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
// A zero direction gives the identity; a direction along `up` picks another up.
Quat LookRotation(Vec3 forward, Vec3 up = VEC_UP);
// Rotations blend by the shorter way and stay normalised.
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine

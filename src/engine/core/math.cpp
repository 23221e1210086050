/*
 * Implements the scalar, vector and rotation helpers. Directions pass through Normalized, which
 * turns a very short vector into exact zero, so callers detect a missing direction by comparing
 * with VEC_ZERO. Euler conversion in both directions relies on the same yaw, pitch, roll order.
 */
#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float MIN_DIRECTION_LENGTH = 1e-5F;
constexpr float GIMBAL_LOCK_SINE = 0.999999F;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > MIN_DIRECTION_LENGTH ? vector / length : Vector(0);
}

float WrapDegrees(float radians) {
    const float degrees = Repeat(radians * RAD_TO_DEG, 360);
    // A tiny negative angle wraps to just under 360, and rounding may make it 360 itself; both
    // become 0.
    return degrees > 359.9999F ? 0 : degrees;
}

} // namespace

float Repeat(float value, float length) {
    // Floor rather than truncation wraps negatives upwards: -30 with length 360 gives -30 + 360 =
    // 330. The clamp catches rounding at the ends, so the result can equal `length`.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0F, length) : 0;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero distance matters when maxStep is negative, where the division would
    // otherwise be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

float AngleBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == VEC_ZERO || b == VEC_ZERO)
        return 0;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b), -1.0F, 1.0F)) * RAD_TO_DEG;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == VEC_ZERO ? QUAT_IDENTITY : glm::angleAxis(degrees * DEG_TO_RAD, direction);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    return glm::angleAxis(radians.y, VEC_UP) * glm::angleAxis(radians.x, VEC_RIGHT) *
           glm::angleAxis(radians.z, VEC_FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // Column 2 is the rotated forward axis, whose Y is minus the sine of the pitch in FromEuler's
    // order.
    const float pitchSine = -axes[2].y;
    // Looking straight up or down, yaw and roll turn about the same line and cannot be told apart,
    // so roll is set to 0 and yaw takes the whole turn. A pitch of -90 is returned as 270.
    if (std::abs(pitchSine) > GIMBAL_LOCK_SINE)
        return {pitchSine > 0 ? 90 : 270, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {WrapDegrees(std::asin(pitchSine)), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == VEC_ZERO)
        return QUAT_IDENTITY;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the direction. For a steep direction a horizontal substitute is used,
    // signed so that looking straight up or straight down both give +X as the right axis.
    if (x == VEC_ZERO)
        x = Normalized(glm::cross(std::abs(z.y) > 0.9F ? VEC_FORWARD * -z.y : VEC_UP, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative blends along the shorter arc.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the rotated axes, each scaled by its own factor, so scale applies before
    // rotation and translation comes last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine

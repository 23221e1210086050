#include "foundation/transform_extensions.h"

namespace Halvora::Util {

float TransformExtensions::LookAngle_OnlyYAxis(const Transform& tf, Vec3 lookTarget) {
    const Vec3 offset = lookTarget - tf.Position();
    return std::atan2(offset.x, offset.z) * RAD_TO_DEG;
}

float TransformExtensions::LookAngle_OnlyYAxis(const Transform& tf, const Transform& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

void TransformExtensions::LookAt_OnlyYAxis(Transform& tf, Vec3 lookTarget) {
    tf.SetEulerAngles({0, LookAngle_OnlyYAxis(tf, lookTarget), 0});
}

void TransformExtensions::LookAt_OnlyYAxis(Transform& tf, const Transform& lookTarget) {
    LookAt_OnlyYAxis(tf, lookTarget.Position());
}

} // namespace Halvora::Util

#include "foundation/transform_extensions.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace Halvora::Util {

namespace {

// In the order of PivotType, which the first nine AnchorTypes share.
constexpr Vec2 POINTS[] = {{0, 1}, {0, 0.5f}, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0.5f, 0}, {1, 1}, {1, 0.5f}, {1, 0}};

// The remaining AnchorTypes, in order.
constexpr Anchors STRETCHES[] = {
    {{0, 0}, {0, 1}},       {{0.5f, 0}, {0.5f, 1}}, {{1, 0}, {1, 1}}, {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}}, {{0, 0}, {1, 0}},       ANCHORS_STRETCH,
};

bool IsPreset(size_t index, size_t count) {
    if (index >= count) {
        Log::Error("[TransformExtensions] There is no preset {}.", static_cast<int>(index));
    }
    return index < count;
}

} // namespace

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

void TransformExtensions::SetAnchor(RectTransform& src, AnchorType type) {
    const auto index = static_cast<size_t>(type);
    if (!IsPreset(index, std::size(POINTS) + std::size(STRETCHES))) {
        return;
    }
    const Anchors anchors =
        index < std::size(POINTS) ? Anchors{POINTS[index], POINTS[index]} : STRETCHES[index - std::size(POINTS)];
    src.SetAnchors(anchors.min, anchors.max);
}

void TransformExtensions::SetAnchor(RectTransform& src, const Rect& rect) {
    src.SetAnchors(rect.min, rect.Max());
}

void TransformExtensions::SetPivot(RectTransform& src, PivotType type) {
    if (const auto index = static_cast<size_t>(type); IsPreset(index, std::size(POINTS))) {
        src.SetPivot(POINTS[index]);
    }
}

void TransformExtensions::SetFullStretch(RectTransform& src) {
    SetAnchor(src, AnchorType::FullStretch);
    src.SetSizeDelta({0, 0});
    src.SetAnchoredPosition({0, 0});
}

} // namespace Halvora::Util

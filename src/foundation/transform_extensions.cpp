#include "foundation/transform_extensions.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace Halvora::Util {

namespace {

// In the order of PivotType.
constexpr Vec2 PivotJob[] = {{0, 1}, {0, 0.5f}, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0.5f, 0}, {1, 1}, {1, 0.5f}, {1, 0}};

// In the order of AnchorType.
// clang-format off
constexpr Anchors AnchorJob[] = {
    {{0, 1}, {0, 1}},       {{0, 0.5f}, {0, 0.5f}},       {{0, 0}, {0, 0}},
    {{0.5f, 1}, {0.5f, 1}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{0.5f, 0}, {0.5f, 0}},
    {{1, 1}, {1, 1}},       {{1, 0.5f}, {1, 0.5f}},       {{1, 0}, {1, 0}},
    {{0, 0}, {0, 1}},       {{0.5f, 0}, {0.5f, 1}},       {{1, 0}, {1, 1}},
    {{0, 1}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}},       {{0, 0}, {1, 0}},
    ANCHORS_STRETCH,
};
// clang-format on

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
    if (const auto index = static_cast<size_t>(type); IsPreset(index, std::size(AnchorJob))) {
        src.SetAnchors(AnchorJob[index].min, AnchorJob[index].max);
    }
}

void TransformExtensions::SetAnchor(RectTransform& src, const Rect& rect) {
    src.SetAnchors(rect.min, rect.Max());
}

void TransformExtensions::SetPivot(RectTransform& src, PivotType type) {
    if (const auto index = static_cast<size_t>(type); IsPreset(index, std::size(PivotJob))) {
        src.SetPivot(PivotJob[index]);
    }
}

void TransformExtensions::SetFullStretch(RectTransform& src) {
    SetAnchor(src, AnchorType::FullStretch);
    src.SetSizeDelta({0, 0});
    src.SetAnchoredPosition({0, 0});
}

} // namespace Halvora::Util

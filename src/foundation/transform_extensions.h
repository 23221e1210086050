#pragma once

#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Halvora::Util {

// Turns a transform about the vertical axis, and sets a UI rectangle's anchors and pivot from named presets.
class TransformExtensions {
public:
    enum class AnchorType {
        LeftTop,
        LeftMiddle,
        LeftBottom,
        CenterTop,
        CenterMiddle,
        CenterBottom,
        RightTop,
        RightMiddle,
        RightBottom,
        LeftStretch,
        CenterStretch,
        RightStretch,
        TopStretch,
        MiddleStretch,
        BottomStretch,
        FullStretch
    };
    enum class PivotType {
        LeftTop,
        LeftMiddle,
        LeftBottom,
        CenterTop,
        CenterMiddle,
        CenterBottom,
        RightTop,
        RightMiddle,
        RightBottom
    };

    static constexpr Vec2 ZeroHalf{0, 0.5f};
    static constexpr Vec2 HalfOne{0.5f, 1};
    static constexpr Vec2 Half{0.5f, 0.5f};
    static constexpr Vec2 HalfZero{0.5f, 0};
    static constexpr Vec2 OneHalf{1, 0.5f};

    // The yaw, in degrees, that faces the target. Height is ignored; a target straight above gives 0.
    static float LookAngle_OnlyYAxis(const Transform& tf, Vec3 lookTarget);
    static float LookAngle_OnlyYAxis(const Transform& tf, const Transform& lookTarget);
    static void LookAt_OnlyYAxis(Transform& tf, Vec3 lookTarget);
    static void LookAt_OnlyYAxis(Transform& tf, const Transform& lookTarget);

    // These three leave the size and position values as they are.
    static void SetAnchor(RectTransform& src, AnchorType type);
    static void SetAnchor(RectTransform& src, const Rect& rect);
    static void SetPivot(RectTransform& src, PivotType type);
    // Makes the rectangle cover its parent exactly.
    static void SetFullStretch(RectTransform& src);
};

} // namespace Halvora::Util

#pragma once

#include "foundation/namespaces.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Object;
class Texture;
} // namespace Engine

namespace Halvora::Util {

// Hooks for marking objects with icons in an editor. The game has no editor, so in it they have no effect.
class SelectIconUtil {
public:
    enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
    // clang-format off
    enum class Icon {
        CircleGray, CircleBlue, CircleTeal, CircleGreen, CircleYellow, CircleOrange, CircleRed, CirclePurple,
        DiamondGray, DiamondBlue, DiamondTeal, DiamondGreen, DiamondYellow, DiamondOrange, DiamondRed, DiamondPurple,
    };
    // clang-format on

    static void SetIcon(GameObject* gameObject, LabelIcon labelIcon) {
        SetIcon(gameObject, "sv_label_" + std::to_string(static_cast<int>(labelIcon)));
    }
    static void SetIcon(GameObject* gameObject, Icon shapeIcon) {
        SetIcon(gameObject, "sv_icon_dot" + std::to_string(static_cast<int>(shapeIcon)) + "_pix16_gizmo");
    }
    static void SetIcon(GameObject* /*gameObject*/, std::string_view /*contentName*/) {}
    static void RemoveIcon(GameObject* /*gameObject*/) {}
    static void SetIconForObject(Object* /*obj*/, const Texture* /*icon*/) {}
};

} // namespace Halvora::Util

#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <boost/describe/enum.hpp>

namespace Engine {
class RectTransform;
}

namespace Halvora::UI::Util {

// Anchors its rectangle, whose parent should cover the screen, to the part that no notch or system bar hides; or, with
// `isOuter`, to the band between that part and one edge.
class SafeAreaFitter final : public Component {
    DECLARE_COMPONENT(SafeAreaFitter, Component)

public:
    // The edges that count. In data: a name or a list of names.
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };
    BOOST_DESCRIBE_NESTED_ENUM(AreaType, None, Top, Bottom, Vertical, Left, Right, Horizontal)

    void Awake() override;
    void LateUpdate() override;

private:
    static void CheckScreen(double stamp);
    void Fit();
    // The lower and the upper anchor along one axis.
    Vec2 Span(int axis, AreaType lowerEdge, AreaType upperEdge) const;

    // When the screen was last looked at, and when it had last changed.
    static inline double stampUpdate = -1;
    static inline double stampCalc = -1;
    static inline Rect safeArea;
    static inline float width = 0;
    static inline float height = 0;
    static inline Vec2 ratioMin{0};
    static inline Vec2 ratioMax{0};

    bool isOuter = false;
    AreaType type = AreaType::Vertical;

    Ref<RectTransform> rectTransform;
    double stampSet = -1;
};

} // namespace Halvora::UI::Util

#pragma once

#include "engine/ui/graphic.h"
#include "foundation/namespaces.h"

namespace Halvora::UI::Util {

// Tints the graphic on its object from `color2` at the bottom to `color1` at the top, or turned clockwise by `angle`.
// `pivot` shifts the blend toward one of them. On a text, every glyph carries the whole gradient.
class UIGradient final : public MeshModifier {
    DECLARE_COMPONENT(UIGradient, MeshModifier)

public:
    // Takes a point of a rectangle into the gradient's turned unit square.
    struct Matrix2x3 {
        float m00, m01, m02, m10, m11, m12;

        Vec2 operator*(Vec2 point) const {
            return {m00 * point.x - m01 * point.y + m02, m10 * point.x + m11 * point.y + m12};
        }
    };

    static constexpr Vec2 VerticePositions[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    static constexpr Rect RectNormal{{0, 0}, {1, 1}};

    Color Color1() const { return color1; }
    Color Color2() const { return color2; }
    float Angle() const { return angle; }
    float Pivot() const { return pivot; }
    void SetColor1(Color color) { Set(color, color2); }
    void SetColor2(Color color) { Set(color1, color); }
    void SetAngle(float degrees);
    void SetPivot(float shift);
    void Set(float degrees) { SetAngle(degrees); }
    void Set(Color first, Color second) { Set(first, second, angle); }
    void Set(Color first, Color second, float degrees);

    void ModifyMesh(UiMesh& mesh, const Graphic& graphic) override;

private:
    static Matrix2x3 LocalPositionMatrix(const Rect& rect, Vec2 direction);
    void Tint(UiVertex& vertex, float height) const;

    Color color1 = COLOR_WHITE;
    Color color2 = COLOR_WHITE;
    float angle = 0;
    float pivot = 0;
};

} // namespace Halvora::UI::Util

/*
 * The setters store the values and request a rebuild, in which ModifyMesh turns each vertex into a
 * height along the gradient and Tint multiplies the blended colour into the vertex's own.
 */
#include "ui_kit/effects/ui_gradient.h"

#include "engine/scene/define_component.h"
#include "engine/ui/text.h"

namespace Halvora::UI::Util {

namespace {

std::uint8_t Scaled(std::uint8_t channel, float factor) {
    // Clamped before the cast so that the result fits a byte; 255 at a factor of 0.5 gives 128.
    return static_cast<std::uint8_t>(std::nearbyint(Clamp01(static_cast<float>(channel) / 255 * factor) * 255));
}

} // namespace

DEFINE_COMPONENT(UIGradient, color1, color2, angle, pivot)

void UIGradient::SetAngle(float degrees) {
    // The sign is kept: -400 becomes -40.
    Set(color1, color2, std::fmod(degrees, 360.0F));
}

void UIGradient::SetPivot(float shift) {
    pivot = std::clamp(shift, -1.0F, 1.0F);
    SetVerticesDirty();
}

void UIGradient::Set(Color first, Color second, float degrees) {
    color1 = first;
    color2 = second;
    angle = degrees;
    SetVerticesDirty();
}

void UIGradient::ModifyMesh(UiMesh& mesh, const Graphic& graphic) {
    const Vec2 direction(std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD));
    // Glyph corners are told apart by their order alone, so the text mesh must hold four vertices
    // for each glyph.
    if (dynamic_cast<const Text*>(&graphic)) {
        const Matrix2x3 matrix = LocalPositionMatrix(RectNormal, direction);
        // A glyph's quad starts at its bottom left, which is the last of the corners.
        std::size_t corner = std::size(VerticePositions) - 1;
        for (UiVertex& vertex : mesh.Vertices())
            Tint(vertex, (matrix * VerticePositions[corner++ % std::size(VerticePositions)]).y);
        return;
    }
    const Rect rect = graphic.GetRectTransform().LocalRect();
    if (rect.size.x == 0 || rect.size.y == 0)
        return;
    // Corrects the direction for the rectangle's proportions, since the matrix works in shares of
    // its size.
    const Matrix2x3 matrix =
        LocalPositionMatrix(rect, Normalized(Vec2(direction.x * rect.size.y / rect.size.x, direction.y)));
    for (UiVertex& vertex : mesh.Vertices())
        Tint(vertex, (matrix * Vec2(vertex.position)).y);
}

UIGradient::Matrix2x3 UIGradient::LocalPositionMatrix(const Rect& rect, Vec2 direction) {
    // The centre in units of the size: 0 for a centred pivot, 0.5 for the unit square. The matrix
    // takes it to (0.5, 0.5) at every angle.
    const Vec2 center = rect.min / rect.size + 0.5F;
    const float cos = direction.x;
    const float sin = direction.y;
    return {cos / rect.size.x, sin / rect.size.y, 0.5F - cos * center.x + sin * center.y,
            sin / rect.size.x, cos / rect.size.y, 0.5F - sin * center.x - cos * center.y};
}

void UIGradient::Tint(UiVertex& vertex, float height) const {
    // At the centre the height is 0.5, so a pivot of 0.5 gives pure `color1` there.
    const Color tint = Lerp(color2, color1, height + pivot);
    const Pixel own = vertex.color;
    vertex.color = {Scaled(own.r, tint.r), Scaled(own.g, tint.g), Scaled(own.b, tint.b), Scaled(own.a, tint.a)};
}

} // namespace Halvora::UI::Util

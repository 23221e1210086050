/*
 * Set stores the flags and requests a rebuild, in which ModifyMesh maps each vertex about the
 * rectangle's centre.
 */
#include "ui_kit/effects/sprite_flip.h"

#include "engine/scene/define_component.h"

namespace Halvora::UI::Util {

DEFINE_COMPONENT(SpriteFlip, isLay, horizontal, vertical)

void SpriteFlip::Set(bool mirrorX, bool mirrorY, bool lay) {
    if (mirrorX == horizontal && mirrorY == vertical && lay == isLay)
        return;
    horizontal = mirrorX;
    vertical = mirrorY;
    isLay = lay;
    SetVerticesDirty();
}

void SpriteFlip::ModifyMesh(UiMesh& mesh, const Graphic& graphic) {
    const RectTransform& rect = graphic.GetRectTransform();
    const Vec2 size = rect.Size();
    if ((!isLay && !horizontal && !vertical) || size.x == 0 || size.y == 0)
        return;
    const Vec3 center(size * (Center - rect.Pivot()), 0);
    // Undoes the swap of sides: in 100 by 40 the corner (50, 20) turns to (-20, 50), then
    // stretches to (-50, 20).
    const Vec3 refill(size.x / size.y, size.y / size.x, 1);
    const Vec3 mirror(horizontal ? -1 : 1, vertical ? -1 : 1, 1);
    for (UiVertex& vertex : mesh.Vertices()) {
        const Vec3 offset = vertex.position - center;
        vertex.position = center + (isLay ? RotZ90 * offset * refill : offset) * mirror;
    }
    // One mirroring reverses the winding of the triangles; two cancel out.
    if (horizontal != vertical)
        mesh.ReverseIndices();
}

} // namespace Halvora::UI::Util

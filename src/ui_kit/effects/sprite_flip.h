#pragma once

#include "engine/ui/graphic.h"
#include "foundation/namespaces.h"

namespace Halvora::UI::Util {

// Mirrors the graphic on its object within its rectangle. With `isLay` it is first laid on its side, a quarter turn
// anticlockwise, and stretched to fill the rectangle again.
class SpriteFlip final : public MeshModifier {
    DECLARE_COMPONENT(SpriteFlip, MeshModifier)

public:
    static constexpr Vec2 Center{0.5F, 0.5F};
    static constexpr Quat RotZ90{0.70710678F, 0, 0, 0.70710678F};

    bool IsLay() const { return isLay; }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetIsLay(bool lay) { Set(horizontal, vertical, lay); }
    void SetHorizontal(bool mirrored) { Set(mirrored, vertical); }
    void SetVertical(bool mirrored) { Set(horizontal, mirrored); }
    void Set(bool mirrorX, bool mirrorY) { Set(mirrorX, mirrorY, isLay); }
    void Set(bool mirrorX, bool mirrorY, bool lay);

    void ModifyMesh(UiMesh& mesh, const Graphic& graphic) override;

private:
    bool isLay = false;
    bool horizontal = false;
    bool vertical = false;
};

} // namespace Halvora::UI::Util

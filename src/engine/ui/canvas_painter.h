#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Canvas;
class Graphic;
class RectMask;

// Walks a canvas and adds its graphics to a batch, faded by their groups and cut by their masks. Masks cut the
// triangles themselves, so they work in the world as on the screen and never cost a draw call.
class CanvasPainter {
public:
    void Paint(const Canvas& canvas, TriangleBatch& batch);

private:
    // What the objects above do to the look of a branch.
    struct Effect {
        Color tint = COLOR_WHITE;
    };

    static float PixelsPerWorldUnit(const Canvas& canvas);
    static Effect EffectAt(const GameObject& object, Effect inherited);

    void PaintBranch(const GameObject& object, const Effect& inherited);
    void PaintGraphic(Graphic& graphic, const Effect& effect);
    bool TryPushMask(const RectMask& mask);

    TriangleBatch* _batch = nullptr;
    float _pixelsPerWorldUnit = 1;
    float _canvasScale = 1;
    std::vector<ClipPlane> _planes;
    UiMesh _placed;
    UiMesh _clipped;
};

} // namespace Engine

/*
 * Turns a canvas into triangles by depth-first recursion, so an object's graphic enters the batch
 * before those of its children. Each level copies the tint from above and passes its own version
 * down, while clip planes gather on one shared stack that a branch cuts back when it ends. A
 * nested canvas is skipped and needs its own call to Paint.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace Engine {
namespace {

constexpr Color INERT_BUTTON_TINT{0.84F, 0.84F, 0.87F};
// A world canvas whose origin is this far off the screen, in screens, is not drawn.
constexpr float CULLING_MARGIN = 0.5F;

} // namespace

void CanvasPainter::Paint(const Canvas& canvas, TriangleBatch& batch) {
    _pixelsPerWorldUnit = PixelsPerWorldUnit(canvas);
    if (_pixelsPerWorldUnit == 0)
        return;
    _batch = &batch;
    _canvasScale = std::abs(canvas.GetTransform().WorldScale().x);
    PaintBranch(canvas.GetGameObject(), {});
}

// 0 for a canvas that is out of sight.
float CanvasPainter::PixelsPerWorldUnit(const Canvas& canvas) {
    if (!canvas.IsWorldSpace())
        return 1;
    const Camera* camera = Camera::Main();
    if (!camera)
        return 0;
    const Vec3 origin = canvas.GetTransform().Position();
    const Vec3 onScreen = camera->WorldToScreenPoint(origin);
    const Vec2 screen(camera->PixelWidth(), camera->PixelHeight());
    // On a screen 1000 pixels wide this reaches from -500 to 1500.
    const Rect sight{-screen * CULLING_MARGIN, screen * (1 + 2 * CULLING_MARGIN)};
    if (onScreen.z <= 0 || !sight.Contains(onScreen))
        return 0;
    // Stepping along the camera's right axis, not the canvas's, keeps the result the same however
    // the canvas is turned.
    return std::abs(camera->WorldToScreenPoint(origin + camera->GetTransform().Right()).x - onScreen.x);
}

CanvasPainter::Effect CanvasPainter::EffectAt(const GameObject& object, Effect inherited) {
    if (const auto* group = EnabledComponent<CanvasGroup>(object))
        inherited.tint.a *= group->Alpha();

    // The tint passes down with the branch, so a button's label dims along with its picture.
    if (const auto* button = EnabledComponent<Button>(object); button && !button->Interactable())
        inherited.tint = inherited.tint * INERT_BUTTON_TINT;
    return inherited;
}

void CanvasPainter::PaintBranch(const GameObject& object, const Effect& inherited) {
    const Effect effect = EffectAt(object, inherited);
    // Tints only multiply on the way down, so nothing under a zero alpha could show.
    if (effect.tint.a == 0)
        return;
    if (auto* graphic = EnabledComponent<Graphic>(object))
        PaintGraphic(*graphic, effect);

    // The object's own graphic is already painted, so a mask cuts only the children. A mask that
    // fails pushes nothing, which lets the early return leave the stack as it was.
    const std::size_t outerPlanes = _planes.size();
    if (const auto* mask = EnabledComponent<RectMask>(object); mask && !TryPushMask(*mask))
        return;
    for (const GameObject* child : object.Children())
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>())
            PaintBranch(*child, effect);
    _planes.resize(outerPlanes);
}

void CanvasPainter::PaintGraphic(Graphic& graphic, const Effect& effect) {
    if (graphic.GetColor().a <= 0)
        return;
    // Never below the canvas's own scale, or a label that pops up from nothing would be rasterised at every size.
    const float scale = std::max(_canvasScale, std::abs(graphic.GetTransform().WorldScale().x));
    // Works on a copy, since the next steps change vertices in place and the graphic keeps its
    // mesh for later draws.
    _placed = graphic.Mesh(scale * _pixelsPerWorldUnit);
    _placed.Transform(graphic.GetTransform().WorldMatrix());
    if (effect.tint != COLOR_WHITE)
        _placed.Tint(effect.tint);
    if (_planes.empty())
        return _placed.AddTo(*_batch);

    _clipped.Clear();
    _clipped.AddClipped(_placed, _planes);
    _clipped.AddTo(*_batch);
}

// False when nothing shows through the mask.
bool CanvasPainter::TryPushMask(const RectMask& mask) {
    const Rect window = mask.Window();
    const Mat4 matrix = mask.GetTransform().WorldMatrix();
    const Vec3 right = matrix[0];
    const Vec3 up = matrix[1];
    if (window.size.x <= 0 || window.size.y <= 0 || right == VEC_ZERO || up == VEC_ZERO)
        return false;

    const Vec3 min = matrix * Vec4(window.min, 0, 1);
    const Vec3 max = matrix * Vec4(window.Max(), 0, 1);
    // Two planes per axis keep what lies between the window's edges. With right = (2, 0, 0) and
    // edges at world x 20 and 100, they are 2x - 40 and 200 - 2x, both positive only in between.
    for (const Vec3& axis : {right, up}) {
        _planes.emplace_back(axis, -glm::dot(axis, min));
        _planes.emplace_back(-axis, glm::dot(axis, max));
    }
    return true;
}

} // namespace Engine

/*
 * Keeps the enabled canvases in a list that Sorted puts in drawing order, and lays out each canvas
 * tree from its root. Refresh fits a screen canvas to the screen or turns a world-space one to the
 * camera, then places the rectangles below it.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

[[clang::no_destroy]] std::vector<Canvas*> enabledCanvases;

} // namespace

DEFINE_COMPONENT(Canvas, _sortingOrder, _referenceSize, _worldSpace, _faceCamera, _depthTest)

std::span<Canvas* const> Canvas::Sorted() {
    // An insertion sort: stable, and free of allocation on a list that is nearly always in order.
    const auto inFront = [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; };
    // With orders 1, 3, 2 the 2 is rotated in before the 3. upper_bound puts equals after one
    // another, so canvases of the same order keep their sequence.
    for (auto next = enabledCanvases.begin(); next != enabledCanvases.end(); ++next)
        std::rotate(std::upper_bound(enabledCanvases.begin(), next, *next, inFront), next, next + 1);
    return enabledCanvases;
}

RectTransform& Canvas::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

const Canvas& Canvas::Root() const {
    const GameObject* parent = GetGameObject().Parent();
    // The search begins at the parent, so a canvas does not find itself. A world-space canvas is
    // its own root wherever it hangs.
    const Canvas* outer = parent && !_worldSpace ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::Refresh() {
    if (&Root() != this)
        return;
    if (!_worldSpace)
        FitScreen();
    else if (_faceCamera)
        FaceCamera();
    RectTransform::PlaceBranch(GetGameObject());
}

void Canvas::FitScreen() {
    // At least 1 by 1, so that neither the scale nor the division by it below meets a zero.
    const Vec2 screen = glm::max(Vec2(Screen::Size()), Vec2(1));
    const Vec2 scales = screen / glm::max(_referenceSize, Vec2(1));
    // The smaller ratio lets the whole reference area fit. A 1920x1080 screen with reference
    // 1280x960 gives 1.5 and 1.125, so the scale is 1.125 and the rectangle about 1707x960.
    const float scale = std::min(scales.x, scales.y);
    if (GetTransform().LocalScale() != Vec3(scale))
        GetTransform().SetLocalScale(Vec3(scale));

    RectTransform& rect = GetRectTransform();
    rect.SetPivot(Vec2(0.5F));
    rect.SetSize(screen / scale);
    if (const Vec3 center{screen * 0.5F, 0}; GetTransform().Position() != center)
        rect.SetPosition(center);
}

void Canvas::FaceCamera() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Quat facing = camera->GetTransform().Rotation();
    constexpr float SAME_ROTATION = 0.999999F;
    // The absolute value is taken because q and -q are the same rotation. Skipping tiny
    // differences avoids invalidating the branch for nothing.
    if (std::abs(glm::dot(GetTransform().Rotation(), facing)) < SAME_ROTATION)
        GetTransform().SetRotation(facing);
}

} // namespace Engine

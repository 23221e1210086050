/*
 * Finds the object under a screen point by walking the trees of the screen canvases, the last
 * canvas and the last child first. HitInBranch asks the children before the object itself, so what
 * lies deeper wins. The first object that covers the point and takes the pointer ends the search.
 */
#include "engine/ui/pointer/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace Engine {
namespace {

// A zero scale on x or y cannot be inverted, so such an object covers nothing.
bool Covers(const GameObject& object, const Rect& localRect, Vec2 screenPoint) {
    const Transform& transform = object.GetTransform();
    const Vec3 scale = transform.WorldScale();
    return scale.x != 0 && scale.y != 0 && localRect.Contains(transform.InverseTransformPoint({screenPoint, 0}));
}

// A raycast target without a handler counts too: it keeps the pointer from what lies behind it.
bool TakesPointer(const GameObject& object) {
    const auto* graphic = EnabledComponent<Graphic>(object);
    return (graphic && graphic->RaycastTarget()) || HasHandler<IPointerHandler>(object) ||
           HasHandler<IDragHandler>(object);
}

GameObject* HitInBranch(GameObject& object, Vec2 screenPoint) {
    if (const auto* group = EnabledComponent<CanvasGroup>(object); group && !group->BlocksRaycasts())
        return nullptr;

    // The mask limits only the children; the object itself is tested below against its full
    // rectangle. Without a mask, children that stick out of the object can still be hit.
    const auto* mask = EnabledComponent<RectMask>(object);
    if (!mask || Covers(object, mask->Window(), screenPoint))
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
            if ((*child)->IsActiveSelf() && !(*child)->GetComponent<Canvas>())
                if (GameObject* hit = HitInBranch(**child, screenPoint))
                    return hit;

    const auto* rect = object.GetComponent<RectTransform>();
    return rect && Covers(object, rect->LocalRect(), screenPoint) && TakesPointer(object) ? &object : nullptr;
}

} // namespace

GameObject* HitTest(Vec2 screenPoint) {
    const auto canvases = Canvas::Sorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (!(*canvas)->IsWorldSpace())
            if (GameObject* hit = HitInBranch((*canvas)->GetGameObject(), screenPoint))
                return hit;
    return nullptr;
}

} // namespace Engine

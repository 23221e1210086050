/*
 * Works out how much of a widget shows and where a press reaches it, and runs the pointer, layout
 * and drawing steps of the interface. ReachableButtons walks the tree below each screen-space
 * canvas and asks Reach about the objects it visits. Reach cuts the object's rectangle down with
 * VisibleArea, then hit-tests points in what is left. The dispatcher and the painter are function
 * statics, so one instance of each serves every frame.
 */
#include "engine/ui/ui_system.h"

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/pointer/pointer_dispatcher.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Where presses are tried along each side of a button, the centre first.
constexpr float PROBES[] = {0.5F, 0.25F, 0.75F, 0.03F, 0.97F};

// Areas that do not meet get size zero, not a negative one: spans 0 to 10 and 20 to 30 give min 20
// and size max(10 - 20, 0) = 0.
Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

Rect WindowOnScreen(const RectMask& mask) {
    const Rect window = mask.Window();
    const Vec2 a = mask.GetTransform().TransformPoint({window.min, 0});
    const Vec2 b = mask.GetTransform().TransformPoint({window.Max(), 0});
    // The transform may mirror the window and swap its corners; min and abs still give a lower
    // corner and a positive size.
    return {glm::min(a, b), glm::abs(b - a)};
}

void CollectReachable(GameObject& object, std::vector<ReachableButton>& found) {
    if (const auto button = UiSystem::Reach(object))
        found.push_back(*button);
    // A child with its own Canvas is left out, because ReachableButtons begins a separate walk at
    // each screen-space canvas in the sorted list.
    for (GameObject* child : object.Children())
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>())
            CollectReachable(*child, found);
}

} // namespace

Rect UiSystem::VisibleArea(GameObject& widget) {
    return VisibleArea(widget, RectTransform::Of(widget).WorldRect());
}

Rect UiSystem::VisibleArea(const GameObject& widget, const Rect& shown) {
    Rect area = Overlap(shown, {Vec2(0), Screen::Size()});
    // Climbs from the widget to the nearest canvas, whose own group and mask still count; nothing
    // above that canvas does.
    for (const GameObject* object = &widget; object; object = object->Parent()) {
        if (const auto* group = EnabledComponent<CanvasGroup>(*object); group && group->Alpha() == 0)
            return {};
        // A mask clips what lies below it, so the widget's own mask is passed over, while its own
        // group is not.
        if (const auto* mask = EnabledComponent<RectMask>(*object); mask && object != &widget)
            area = Overlap(area, WindowOnScreen(*mask));
        if (object->GetComponent<Canvas>())
            break;
    }
    return area;
}

void UiSystem::DispatchPointer() {
    static PointerDispatcher dispatcher;
    dispatcher.Dispatch();
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : Canvas::Sorted())
        canvas->Refresh();
    LayoutController::ApplyAll();
}

void UiSystem::Draw(TriangleBatch& worldBatch, TriangleBatch& screenBatch) {
    static CanvasPainter painter;
    for (const Canvas* canvas : Canvas::Sorted()) {
        worldBatch.SetDepthTest(canvas->DepthTest());
        painter.Paint(*canvas, canvas->IsWorldSpace() ? worldBatch : screenBatch);
    }
    worldBatch.SetDepthTest(true);
}

std::vector<ReachableButton> UiSystem::ReachableButtons() {
    std::vector<ReachableButton> found;
    for (const Canvas* canvas : Canvas::Sorted())
        if (!canvas->IsWorldSpace())
            CollectReachable(canvas->GetGameObject(), found);
    return found;
}

std::optional<ReachableButton> UiSystem::Reach(GameObject& object) {
    const auto* button = EnabledComponent<Button>(object);
    if (!object.IsActiveInHierarchy() || (!button && !EnabledComponent<PointerTrigger>(object)))
        return std::nullopt;
    const Rect area = VisibleArea(object);
    if (area.size.x < 1 || area.size.y < 1)
        return std::nullopt;

    // Up to 25 hit tests, stopping at the first success. An area at (100, 200) of size (200, 40)
    // is tried at (200, 220), then at (150, 220).
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            const Vec2 point = area.min + area.size * Vec2(x, y);
            // A button that refuses input is still returned, marked as not interactable; a trigger
            // without a button counts as interactable.
            if (NearestHandler<IPointerHandler>(HitTest(point)) == &object)
                return ReachableButton{&object, area, point, !button || button->AcceptsInput()};
        }
    }
    return std::nullopt;
}

} // namespace Engine

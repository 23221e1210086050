/*
 * Sorts the pointer's state in each Dispatch into Press, Move and Release. Press picks two
 * receivers from one hit test, one for presses and one for drags, and the later steps keep to them
 * wherever the pointer goes. A drag that passes the threshold takes the press away from a
 * different object, which then gets no click.
 */
#include "engine/ui/pointer/pointer_dispatcher.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer/hit_test.h"

namespace Engine {
namespace {

// As a fraction of the screen's height.
constexpr float DRAG_THRESHOLD = 0.01F;

// Everyone is for OnPointerUp and OnEndDrag, so a component disabled since the press or the start
// of the drag still hears the end.
enum class Audience { Enabled, Everyone };

template <class Handler>
void Notify(GameObject* object, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event,
            Audience audience = Audience::Enabled) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && (audience == Audience::Everyone || component.IsActiveAndEnabled()))
            (handler->*notice)(event);
    }
}

} // namespace

void PointerDispatcher::Dispatch() {
    // Needs the old position, so it comes before the next line overwrites it.
    _event.delta = Input::PointerPosition() - _event.position;
    _event.position = Input::PointerPosition();
    if (Input::WasPointerPressed())
        return Press();
    if (_dragged)
        Move();
    if (Input::WasPointerReleased())
        Release();
}

void PointerDispatcher::Press() {
    _event.pressPosition = _event.position;
    _event.delta = Vec2(0);
    GameObject* hit = HitTest(_event.position);
    _pressed = NearestHandler<IPointerHandler>(hit);
    _dragged = NearestHandler<IDragHandler>(hit);
    _isDragging = false;
    Notify(_dragged, &IDragHandler::OnPrepareDrag, _event);
    Notify(_pressed, &IPointerHandler::OnPointerDown, _event);
}

void PointerDispatcher::Move() {
    if (!_isDragging) {
        // On a screen 1080 pixels high, a drag begins 10.8 pixels from the press.
        if (glm::distance(_event.position, _event.pressPosition) <
            DRAG_THRESHOLD * static_cast<float>(Screen::Height()))
            return;
        _isDragging = true;
        // An object that takes both keeps its press, and can still be clicked after a drag.
        if (_pressed != _dragged)
            Notify(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _event, Audience::Everyone);
        Notify(_dragged, &IDragHandler::OnBeginDrag, _event);
    }
    Notify(_dragged, &IDragHandler::OnDrag, _event);
}

void PointerDispatcher::Release() {
    GameObject* pressed = std::exchange(_pressed, nullptr);
    GameObject* dragged = std::exchange(_dragged, nullptr);
    // Decided before OnPointerUp goes out, because a handler may change what the hit test would
    // find.
    const bool isClick = pressed && !Input::WasPointerCancelled() &&
                         NearestHandler<IPointerHandler>(HitTest(_event.position)) == pressed;

    Notify(pressed, &IPointerHandler::OnPointerUp, _event, Audience::Everyone);
    if (isClick)
        Notify(pressed, &IPointerHandler::OnPointerClick, _event);
    if (std::exchange(_isDragging, false))
        Notify(dragged, &IDragHandler::OnEndDrag, _event, Audience::Everyone);
}

} // namespace Engine

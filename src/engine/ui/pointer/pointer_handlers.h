#pragma once

#include "engine/core/math.h"

namespace Engine {

// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    // Since the previous frame.
    Vec2 delta{0};
};

// A component that takes presses on its object's rectangle, and on the raycast targets below it. Every press is
// followed by one OnPointerUp: wherever the pointer is by then, and even if the object has been hidden. OnPointerClick
// follows when the pointer is still over it, was not cancelled, and no drag of something else has taken over.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~IPointerHandler() = default;
};

// A component that takes the drags which start on its rectangle or on anything below it.
class IDragHandler {
public:
    // At the press, before it is known whether a drag will follow.
    virtual void OnPrepareDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    // In every frame of the drag.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

} // namespace Engine

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

// Turns the pointer's state, frame by frame, into notices for the widgets under it.
class PointerDispatcher {
public:
    void Dispatch();

private:
    void Press();
    void Move();
    void Release();

    PointerEvent _event;
    Ref<GameObject> _pressed;
    Ref<GameObject> _dragged;
    bool _isDragging = false;
};

} // namespace Engine

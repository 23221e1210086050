#pragma once

#include "engine/ui/method_calls.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

// Lets data wire calls to the press and the release of its rectangle, for widgets that are held rather than clicked.
class PointerTrigger final : public Component, public IPointerHandler {
    DECLARE_COMPONENT(PointerTrigger, Component)

public:
    void OnPointerDown(const PointerEvent& /*event*/) override { _onPointerDown.Invoke(*this); }
    void OnPointerUp(const PointerEvent& /*event*/) override { _onPointerUp.Invoke(*this); }

    void OnEnable() override;
    void Validate() const override;

private:
    MethodCalls _onPointerDown;
    MethodCalls _onPointerUp;
};

} // namespace Engine

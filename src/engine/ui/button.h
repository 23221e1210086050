#pragma once

#include "engine/core/event.h"
#include "engine/ui/method_calls.h"
#include "engine/ui/pointer/pointer_handlers.h"

#include <limits>

namespace Engine {

struct Sprite;

// Makes its rectangle clickable. A click makes the calls that data wired to "_onClick" and then raises OnClick. It
// sinks while held, springs back when let go and is dimmed while not interactable; all three only change how its branch
// is drawn, so they never fight an animation of its scale.
class Button : public Component, public IPointerHandler {
    DECLARE_COMPONENT(Button, Component)

public:
    Event<>& OnClick() { return _clicked; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // It is interactable, and so is every canvas group above it.
    bool AcceptsInput() const;
    float BounceScale() const;

    // Does what a click does, whether or not it is interactable.
    virtual void RaiseClick();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void OnEnable() override;
    void Validate() const override { _onClick.Validate(*this); }

private:
    static constexpr double NEVER = -std::numeric_limits<double>::infinity();

    MethodCalls _onClick;
    bool _interactable = true;
    bool _bounce = true;
    // What the image on its own object shows while it is not interactable.
    Asset<Sprite> _inertSprite;

    Event<> _clicked;
    bool _isHeld = false;
    double _changedAt = NEVER;
};

} // namespace Engine

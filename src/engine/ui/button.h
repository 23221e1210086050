#pragma once

#include "engine/core/event.h"
#include "engine/ui/method_calls.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

struct Sprite;

// Makes its rectangle clickable. A click makes the calls that data wired to "_onClick" and then raises OnClick. It is
// dimmed while not interactable, which only changes how its branch is drawn. Its bounce is wired in data, as one of
// the calls.
class Button : public Component, public IPointerHandler {
    DECLARE_COMPONENT(Button, Component)

public:
    Event<>& OnClick() { return _clicked; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // It is interactable, and so is every canvas group above it.
    bool AcceptsInput() const;

    // Does what a click does, whether or not it is interactable.
    virtual void RaiseClick();

    void OnPointerClick(const PointerEvent& event) override;

    void OnEnable() override;
    void Validate() const override { _onClick.Validate(*this); }

private:
    MethodCalls _onClick;
    bool _interactable = true;
    // What the image on its own object shows while it is not interactable.
    Asset<Sprite> _inertSprite;

    Event<> _clicked;
};

} // namespace Engine

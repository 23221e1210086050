/*
 * Passes a pointer click on to RaiseClick if the button and the enabled canvas groups around it
 * accept input. RaiseClick itself makes no such check, so code can call it directly.
 */
#include "engine/ui/button.h"

#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/image.h"

namespace Engine {

DEFINE_COMPONENT(Button, _onClick, _interactable, _inertSprite)

void Button::OnEnable() {
    RectTransform::Of(GetGameObject());
    // Applies the stored flag to the image, which otherwise would not show the inert sprite until
    // the next change.
    SetInteractable(_interactable);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (auto* image = GetComponent<Image>())
        image->SetOverrideSprite(interactable ? nullptr : _inertSprite);
}

bool Button::AcceptsInput() const {
    // Starts at the button's own object, so a group beside it counts too.
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (const auto* group = EnabledComponent<CanvasGroup>(*object); group && !group->Interactable())
            return false;
    return _interactable;
}

void Button::RaiseClick() {
    _onClick.Invoke(*this);
    _clicked.Raise();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput())
        RaiseClick();
}

} // namespace Engine

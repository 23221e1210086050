/*
 * Gives the trigger a rectangle and checks both of its call lists.
 */
#include "engine/ui/pointer_trigger.h"

#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

DEFINE_COMPONENT(PointerTrigger, _onPointerDown, _onPointerUp)

void PointerTrigger::OnEnable() {
    // HitTest returns only objects that have a rectangle.
    RectTransform::Of(GetGameObject());
}

void PointerTrigger::Validate() const {
    _onPointerDown.Validate(*this);
    _onPointerUp.Validate(*this);
}

} // namespace Engine

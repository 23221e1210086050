/*
 * Lists the fields of a canvas group for the component system.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(CanvasGroup, _alpha, _interactable, _blocksRaycasts)

} // namespace Engine

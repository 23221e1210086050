/*
 * Registers the two handlers that buttons and toggles are wired to.
 */
#include "ui_kit/ui_base.h"

#include "engine/scene/define_component.h"
#include "engine/ui/toggle.h"

namespace Halvora::UIv2 {

DEFINE_COMPONENT(UIBase, OnButtonEvent, OnToggleEvent)

} // namespace Halvora::UIv2

/*
 * Defines TouchArea as a component, listing no fields of its own.
 */
#include "common/visuals/touch_area.h"

#include "engine/scene/define_component.h"

namespace Tavrel::Common {

DEFINE_COMPONENT(TouchArea)

} // namespace Tavrel::Common

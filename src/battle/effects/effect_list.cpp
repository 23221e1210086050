/*
 * Registers the marker component, which lists no fields to fill in.
 */
#include "battle/effects/effect_list.h"

#include "engine/scene/define_component.h"

namespace Tavrel {

DEFINE_COMPONENT(EffectList)

} // namespace Tavrel

/*
 * Defines the ally screen's component, which adds nothing to its shared base.
 */
#include "progression/allies/ally_management_view.h"

#include "engine/scene/define_component.h"

namespace Tavrel::ForAlly {

DEFINE_COMPONENT(AllyManagementView)

} // namespace Tavrel::ForAlly

/*
 * Supplies the definitions that go with the component declaration of Menu.
 */
#include "app/menu.h"

#include "engine/scene/define_component.h"

namespace Halvora::Core {

DEFINE_COMPONENT(Menu)

} // namespace Halvora::Core

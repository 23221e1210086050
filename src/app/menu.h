#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Halvora::Core {

// Marks an object as a menu. It has no behaviour.
class Menu : public Component {
    DECLARE_COMPONENT(Menu, Component)
};

} // namespace Halvora::Core

#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Tavrel {

// Marks an object that gathers effects in a scene. It has no behaviour.
class EffectList final : public Component {
    DECLARE_COMPONENT(EffectList, Component)
};

} // namespace Tavrel

#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Halvora::Util {

// The common base of the game's components. It adds nothing to the engine's.
class BehaviourBase : public Component {};

} // namespace Halvora::Util

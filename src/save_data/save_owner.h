#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Tavrel::SaveData {

// The host on which the records wait for their reserved frames. It survives scene loads.
class SaveOwner final : public Component {};

} // namespace Tavrel::SaveData

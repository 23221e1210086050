#pragma once

#include "foundation/namespaces.h"

// The game's small helpers, one header of this folder to a subject.
namespace Tavrel::Common::Exrensions {}

namespace Tavrel {
namespace Exrensions = Common::Exrensions;
} // namespace Tavrel

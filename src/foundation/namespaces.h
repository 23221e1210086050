#pragma once

// The library and the game are written in the engine's vocabulary, so its names are visible throughout theirs.
namespace Engine {}

namespace Halvora {
using namespace Engine;
}

namespace Quindle {
using namespace Engine;
}

namespace Tavrel {
using namespace Engine;
}

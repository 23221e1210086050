#pragma once

#include "common/extensions/namespace.h"

#include <string_view>

namespace Tavrel::Common::Exrensions {

// Goes to the scene by way of an empty one, where the assets that nobody holds any more are unloaded. False when
// nothing was begun.
bool LoadSceneAsync(std::string_view name);
// Game time stands still until the scene is there. An unknown scene changes nothing.
void LoadSceneNext(std::string_view name);

} // namespace Tavrel::Common::Exrensions

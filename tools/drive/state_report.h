#pragma once

#include "drive/driver.h"

namespace Drive {

// What the `state` command answers. Reading it changes nothing in the game.
Json StateReport();

} // namespace Drive

#pragma once

#include "drive/driver.h"

namespace Drive {

// Draws and measures every frame that `play` runs through the driver, and gives the figures of the `bench` command.
// What `play` does between frames is not counted.
Json Bench(Driver& driver, const std::function<void()>& play);

} // namespace Drive

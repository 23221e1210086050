#pragma once

#include "drive/driver.h"

namespace Drive {

// Plays at random for exactly this many frames: taps, drags, waits, pauses and clock jumps. It ends with the finger up.
void RunMonkey(Driver& driver, int frames);

} // namespace Drive

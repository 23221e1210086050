#pragma once

#include <stdexcept>

namespace Engine {

// The program cannot run here: no display, no usable data folder, another copy is running. The message is one line
// meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine

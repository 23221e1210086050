#pragma once

#include "engine/render/model.h"

namespace Engine {

// Reads a .glb file and mirrors it along X into the game's left-handed space. Throws std::runtime_error, saying which
// field is at fault, for a file that is damaged or beyond what the renderer draws.
Model ReadGltf(const std::string& file);

} // namespace Engine

#pragma once

#include "engine/core/data_node.h"
#include "engine/scene/templates.h"

namespace Testing {

// Puts an object into the scene from the text of a template.
inline Engine::GameObject& Spawn(std::string_view json, Engine::Vec3 position = {}) {
    const Engine::GameObject* original = Engine::Templates::Build(Engine::DataFile::Parse(json, "inline template"));
    return Engine::Instantiate(*original, position, original->GetTransform().LocalRotation());
}

} // namespace Testing

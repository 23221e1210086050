#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

// Reads templates and scenes that have never been awake, by the names that their data uses. A name that the game does
// not know is an error line, so a check cannot fall silent when a class or a field is renamed.
namespace Check {

using namespace Engine;

// The game scene, built once as a template. Empty when its file is broken.
const GameObject& GameScene();

// Those of that type or one derived from it, on the object and below it, inactive ones too.
std::vector<Component*> ComponentsIn(const GameObject& root, std::string_view type);

inline std::vector<Component*> Placed(std::string_view type) {
    return ComponentsIn(GameScene(), type);
}

template <class T>
T FieldOf(Component& component, std::string_view name) {
    const FieldInfo* field = component.GetComponentType().FindField(name);
    if (const T* value = field ? field->In<T>(component) : nullptr)
        return *value;
    Log::Error("[Check] {} has no field {} of the type expected", component.GetComponentType().Name(), name);
    return {};
}

// Whether a field that holds one reference leads anywhere.
bool IsSet(const Component& component, std::string_view name);

} // namespace Check

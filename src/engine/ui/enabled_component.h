#pragma once

#include "engine/scene/component.h"

namespace Engine {

// The object's component of that type, unless it is switched off.
template <class T>
T* EnabledComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

} // namespace Engine

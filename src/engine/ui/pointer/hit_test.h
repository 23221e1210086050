#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

// The frontmost object on a screen canvas that takes or stops the pointer at this pixel, or null.
GameObject* HitTest(Vec2 screenPoint);

template <class Handler>
bool HasHandler(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

// The object itself or its nearest ancestor that has an enabled handler of that kind.
template <class Handler>
GameObject* NearestHandler(GameObject* object) {
    while (object && !HasHandler<Handler>(*object))
        object = object->Parent();
    return object;
}

} // namespace Engine

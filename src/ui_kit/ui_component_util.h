#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <typeinfo>

namespace Halvora::UIv2 {

// Finds children and their components by path: the names of direct children, joined by slashes.
class UIComponentUtil {
public:
    static Transform* FindChild(const Transform* self, std::string_view path);

    // A missing child is logged; a child without the component is not.
    template <class T>
    static T* FindComponent(const Transform* self, std::string_view path) {
        const Transform* child = FindChild(self, path);
        return child ? child->GetGameObject().GetComponent<T>() : NotFound<T>(path);
    }

    template <class T>
    static T* FindComponent(const Component* self, std::string_view path) {
        return self ? FindComponent<T>(&self->GetTransform(), path) : NotFound<T>(path);
    }

    template <class T>
    static T* FindComponent(const GameObject* self, std::string_view path) {
        return self ? FindComponent<T>(&self->GetTransform(), path) : NotFound<T>(path);
    }

private:
    template <class T>
    static T* NotFound(std::string_view path) {
        LogNotFound(typeid(T), path);
        return nullptr;
    }

    static void LogNotFound(const std::type_info& type, std::string_view path);
};

} // namespace Halvora::UIv2

#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace Halvora::Util {

// Finds templates by the type of a component on their root and a number. Each type is given a resource path in which
// "{0}" stands for the number.
class PrefabLoader {
public:
    static PrefabLoader& Instance();

    // The lists pair up. A type that has a format already takes the new one.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    // Null, with an error line each time, when there is none.
    template <std::derived_from<Component> T>
    T* GetPrefab(int id) {
        return static_cast<T*>(
            Fetch(typeid(T), id, [](const GameObject& root) -> Component* { return root.GetComponent<T>(); }));
    }

    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    PrefabLoader() = default;

    Component* Fetch(const std::type_info& type, int id, Component* (*find)(const GameObject& root));

    std::unordered_map<std::type_index, std::unordered_map<int, Ref<Component>>> _resourceSetSet;
    std::unordered_map<std::type_index, std::string> _resourcePathSet;
};

} // namespace Halvora::Util

#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace Engine {

class DataFile;

// Object templates, `path.template.json`. A loaded template is an ordinary tree of objects that is never active and
// lasts as long as the process; its components can be read, and Instantiate copies it into the scene.
class Templates {
public:
    static constexpr std::string_view EXTENSION = ".template.json";

    // A missing or broken file is logged, once, and gives null.
    static GameObject* Load(std::string_view path);
    // As Load, but says nothing when there is no such file: for callers that have a line of their own.
    static GameObject* TryLoad(std::string_view path);
    static bool Exists(std::string_view path);

    // The component of that type on the template's root; null when there is none.
    template <class T>
    static T* Load(std::string_view path) {
        GameObject* root = Load(path);
        return root ? root->GetComponent<T>() : nullptr;
    }

    template <class T>
    static T* TryLoad(std::string_view path) {
        GameObject* root = TryLoad(path);
        return root ? root->GetComponent<T>() : nullptr;
    }

    // A file marked "abstract" is incomplete by itself and only serves as a base.
    static bool IsAbstract(std::string_view path);
    // Builds a template or a scene's contents as a template of no path, for checking it. Null for an invalid file.
    static GameObject* Build(const DataFile& file);
    static void Clear();

private:
    static GameObject* Build(const DataFile& file, std::string name, GameObject*& root);
};

// Copies a template or a live object, with its local pose, and names the copy after it with "(Clone)". References
// within the original lead within the copy. Its creation hooks have run on return, if it is active.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

// The component of the copy that stands where `original` does in its own object.
Component& CounterpartIn(GameObject& copy, const Component& original);

// Copies the component's object, with either set of arguments above, and returns the copy's component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
    return static_cast<T&>(CounterpartIn(Instantiate(original.GetGameObject(), placement...), original));
}

} // namespace Engine

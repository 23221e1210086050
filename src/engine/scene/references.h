#pragma once

#include "engine/core/codec.h"
#include "engine/scene/component.h"

#include <unordered_map>

// References to objects, transforms and components as fields: how data names their targets, and how they follow a
// clone.
namespace Engine {

// Where the names in one object's data are looked up: below the object, then below each of its ancestors in turn, as
// far as the object that the file describes.
class ReferenceScope {
public:
    ReferenceScope(GameObject& object, GameObject& fileRoot) : _object(object), _fileRoot(fileRoot) {}

    // The node is "." for the object itself, ".." for its parent, "/" for the file's root, a name or "Name/Name" path,
    // "^Name" for an object anywhere in the scene or template that the file is a part of,
    // or "@Resource/Path" for a template. Reports a target that is not there; null in the data gives null.
    static GameObject* Resolve(const DataNode& node);

private:
    GameObject* Find(std::string_view path) const;

    GameObject& _object;
    GameObject& _fileRoot;
};

// The object itself, its transform, or its first component of the type.
template <class T>
T* PartOf(GameObject& object) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>)
        return &object;
    else if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>)
        return &object.GetTransform();
    else
        return object.GetComponent<T>();
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(const DataNode& node, Ref<T>& ref) {
        GameObject* target = ReferenceScope::Resolve(node);
        ref = target ? PartOf<T>(*target) : nullptr;
        if (target && !ref)
            node.Fail("\"" + node.AsText() + "\" has no component of the field's type");
    }
};

// The copy of each object, transform and component within a branch that is being cloned.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(original.InstanceId().slot, &copy); }

    // Points every Ref in the value that led into the original branch at the copy instead.
    template <class T>
    void Remap(Ref<T>& ref) const {
        const auto found = ref ? _copies.find(ref.Id().slot) : _copies.end();
        if (found != _copies.end())
            ref = dynamic_cast<T*>(found->second);
    }

    template <class T>
    void Remap(T& value) const {
        if constexpr (DescribedStruct<T>) {
            ForEachField(value, [this](std::string_view, auto& field) { this->Remap(field); });
        } else if constexpr (requires { value.has_value(); }) {
            if (value)
                Remap(*value);
        } else if constexpr (requires { value.second; }) {
            Remap(value.second);
        } else if constexpr (requires {
                                 requires std::is_class_v<typename T::value_type>;
                                 value.begin();
                             }) {
            for (auto& item : value)
                Remap(item);
        }
    }

private:
    std::unordered_map<std::uint32_t, Object*> _copies;
};

} // namespace Engine

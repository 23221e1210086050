#pragma once

#include "engine/core/ref.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class CloneMap;
class Component;
class DataNode;
class GameObject;

// What can be done to a field of some type without knowing the type.
struct FieldKind {
    const std::type_info& type;
    void (*read)(const DataNode& node, void* field);
    void (*copy)(const void* from, void* to, const CloneMap& clones);
    // Null unless the field is a single Ref.
    bool (*isUnset)(const void* field);
    bool (*bind)(GameObject& target, void* field);
};

struct FieldInfo {
    std::string_view name;
    const FieldKind* kind;
    void* (*address)(Component& component);

    // Null when the field is not a T.
    template <class T>
    T* In(Component& component) const {
        return kind->type == typeid(T) ? static_cast<T*>(address(component)) : nullptr;
    }

    bool IsUnsetReference(const Component& component) const {
        return kind->isUnset && kind->isUnset(address(const_cast<Component&>(component)));
    }
};

// What data hands to a method that it calls by name; the method's parameter, if it has one, picks the member. `integer`
// also serves bools and enums, `object` any pointer, reference or Ref.
struct MethodArgument {
    int integer = 0;
    float number = 0;
    std::string_view text;
    Object* object = nullptr;
};

struct MethodInfo {
    std::string_view name;
    void (*call)(Component& component, const MethodArgument& argument);
};

// The one list of what data may set and call on a class of component, inherited members included. It loads templates
// and scenes, copies a clone, and serves clips, buttons and the checker.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, const ComponentType* base, Factory factory);

    static const ComponentType* Find(std::string_view name);
    static bool Register(const ComponentType& type);

    std::string_view Name() const { return _name; }
    bool IsA(const ComponentType& other) const { return this == &other || (_base && _base->IsA(other)); }
    // Null for an abstract class.
    std::unique_ptr<Component> Create() const;

    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    void Add(const FieldInfo& field) { _fields.push_back(field); }
    void Add(const MethodInfo& method) { _methods.push_back(method); }

private:
    std::string_view _name;
    const ComponentType* _base;
    Factory _factory;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
};

// Calls the named method on every component of the object that lists it. False when none does.
bool CallMethod(GameObject& object, std::string_view name, const MethodArgument& argument = {});
bool HasMethod(const GameObject& object, std::string_view name);

} // namespace Engine

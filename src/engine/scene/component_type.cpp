/*
 * Holds the registry that finds a component type by name, and the searches for a field or method
 * within one type. A type copies its base's lists when it is constructed and gets its own members
 * through Add, so one search covers both. CallMethod and HasMethod apply that search to the
 * components of an object.
 */
#include "engine/scene/component_type.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

// Built on first use, since types register from static initializers in several source files, whose
// order is not fixed. The keys are views, so the names must live as long as the registry.
std::unordered_map<std::string_view, const ComponentType*>& Registry() {
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

// The last match wins, so a class hides its base's member of the same name.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

ComponentType::ComponentType(std::string_view name, const ComponentType* base, Factory factory)
    : _name(name), _base(base), _factory(factory) {
    if (!base)
        return;
    // A copy, not a link: members added to the base afterwards do not appear here. The base's
    // members come first, which the backward search in FindByName relies on.
    _fields = base->_fields;
    _methods = base->_methods;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type) {
    // On a duplicate name emplace changes nothing, so the first type registered keeps it.
    const bool isNew = Registry().emplace(type._name, &type).second;
    if (!isNew)
        Log::Error("[ComponentType] two components are named {}", type._name);
    return isNew;
}

std::unique_ptr<Component> ComponentType::Create() const {
    return _factory ? _factory() : nullptr;
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    return FindByName(_fields, name);
}

const MethodInfo* ComponentType::FindMethod(std::string_view name) const {
    return FindByName(_methods, name);
}

// The count is taken before the first call, so components that a method adds are not called in
// this round.
bool CallMethod(GameObject& object, std::string_view name, const MethodArgument& argument) {
    bool called = false;
    // By index: a method may add components.
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        if (const MethodInfo* method = component.GetComponentType().FindMethod(name)) {
            method->call(component, argument);
            called = true;
        }
    }
    return called;
}

bool HasMethod(const GameObject& object, std::string_view name) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        return component->GetComponentType().FindMethod(name) != nullptr;
    });
}

} // namespace Engine

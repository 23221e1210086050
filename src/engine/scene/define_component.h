/*
 * Turns the member list of DEFINE_COMPONENT into a ComponentType, with templates that hide each
 * member's type behind plain function pointers. The macro defines StaticComponentType, which on
 * first use has NewType make the description and then adds one Member per listed name. Fields get
 * a FieldKind that reads, copies and binds them through void pointers; methods get a CallWith that
 * picks the argument they take. A static bool beside it registers the type during static
 * initialization, before data can ask for it by name.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/references.h"

// The second half of DECLARE_COMPONENT, for the class's source file, inside its namespace. It lists the fields that
// data may set and the methods that data may call (with no parameter or one), under their own names:
//
//     DEFINE_COMPONENT(StageGate, _stage, _door, _liftCurve, OnLifted)
//
// Only these fields are copied to a clone. The types that they refer to must be complete here.
#define DEFINE_COMPONENT(Class, ...) DEFINE_COMPONENT_NAMED(Class, #Class __VA_OPT__(, ) __VA_ARGS__)

// For a class whose own name is taken by a component of another namespace.
#define DEFINE_COMPONENT_NAMED(Class, name, ...)                                                                       \
    const ::Engine::ComponentType& Class::StaticComponentType() {                                                      \
        static const ::Engine::ComponentType type = [] {                                                               \
            auto described = ::Engine::Describing::NewType<Self>(name);                                                \
            BOOST_DESCRIBE_PP_FOR_EACH(ENGINE_DESCRIBE_MEMBER, described __VA_OPT__(, ) __VA_ARGS__)                   \
            return described;                                                                                          \
        }();                                                                                                           \
        return type;                                                                                                   \
    }                                                                                                                  \
    const ::Engine::ComponentType& Class::GetComponentType() const {                                                   \
        return StaticComponentType();                                                                                  \
    }                                                                                                                  \
    [[maybe_unused]] static const bool Class##IsRegistered =                                                           \
        ::Engine::ComponentType::Register(Class::StaticComponentType());

// The name that data uses is the member's exact spelling, leading underscore included. Private
// members can be listed, since this expands inside the class's own StaticComponentType. An
// overloaded method cannot, as its address would be ambiguous.
#define ENGINE_DESCRIBE_MEMBER(type, member) type.Add(::Engine::Describing::Member<Self, &Self::member>(#member));

namespace Engine::Describing {

// True for a single Ref alone; a vector of Refs counts as an ordinary field, so it is neither
// bound nor checked for being unset.
template <class T>
constexpr bool IS_REF = false;
template <class T>
constexpr bool IS_REF<Ref<T>> = true;

// The reference is overwritten either way, so a false result means that it is now null.
template <class T>
bool Bind(GameObject& target, Ref<T>& ref) {
    ref = PartOf<T>(target);
    return ref != nullptr;
}

// One static kind serves all fields of the same type, and FieldInfo can keep its address because
// it lives until the program ends.
template <class Field>
const FieldKind& KindOf() {
    static const FieldKind kind = [] {
        FieldKind made{typeid(Field),
                       [](const DataNode& node, void* field) { ReadValue(node, *static_cast<Field*>(field)); },
                       [](const void* from, void* to, const CloneMap& clones) {
                           // Assigns first and hands Remap the copy, so the original keeps its own
                           // references.
                           clones.Remap(*static_cast<Field*>(to) = *static_cast<const Field*>(from));
                       },
                       nullptr, nullptr};
        if constexpr (IS_REF<Field>) {
            made.isUnset = [](const void* field) { return *static_cast<const Field*>(field) == nullptr; };
            made.bind = [](GameObject& target, void* field) { return Bind(target, *static_cast<Field*>(field)); };
        }
        return made;
    }();
    return kind;
}

// The parameter's type alone decides which part of the argument is used: an int method given
// integer 3 receives 3, a bool method given 2 receives true, and a float method reads number even
// if only integer was filled in. An object of the wrong class becomes null for a pointer or Ref. A
// parameter that takes the object itself cannot be null, so then the method is not called,
// although CallMethod still counts it as called.
template <class Parameter, class Call>
void PassArgument(const MethodArgument& argument, Call call) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_floating_point_v<Plain>)
        call(argument.number);
    else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>)
        call(static_cast<Plain>(argument.integer));
    else if constexpr (std::is_constructible_v<Plain, std::string_view> && !std::is_polymorphic_v<Plain>)
        call(Plain(argument.text));
    else if constexpr (IS_REF<Plain>)
        call(dynamic_cast<decltype(Plain().Get())>(argument.object));
    else if constexpr (std::is_pointer_v<Plain>)
        call(dynamic_cast<Plain>(argument.object));
    else if (auto* object = dynamic_cast<Plain*>(argument.object))
        call(*object);
}

// Declared without a body, as it is used only inside decltype to deduce the parameter's type. A
// method with two parameters matches neither overload and fails to compile.
template <class Result, class Owner, class Parameter>
Parameter ParameterOf(Result (Owner::*)(Parameter));
template <class Result, class Owner, class Parameter>
Parameter ParameterOf(Result (Owner::*)(Parameter) const);

template <class Class, auto METHOD>
void CallWith(Component& component, const MethodArgument& argument) {
    // The cast is unchecked. It holds as long as the method was looked up in the component's own
    // type, whose list contains members of its class and its bases.
    auto& self = static_cast<Class&>(component);
    // A default argument is not part of a member pointer's type, so a method that has one still
    // takes the other branch and gets its value from the data.
    if constexpr (std::is_invocable_v<decltype(METHOD), Class&>)
        (self.*METHOD)();
    else
        PassArgument<decltype(ParameterOf(METHOD))>(argument, [&](auto&& value) { (self.*METHOD)(value); });
}

// The return type differs by member, and that picks the matching overload of ComponentType::Add.
template <class Class, auto MEMBER>
auto Member(std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(MEMBER)>) {
        return MethodInfo{name, &CallWith<Class, MEMBER>};
    } else {
        using Field = std::remove_reference_t<decltype(std::declval<Class&>().*MEMBER)>;
        // The member is a template argument, so the lambda captures nothing and converts to the
        // plain pointer that FieldInfo stores.
        return FieldInfo{name, &KindOf<Field>(),
                         [](Component& component) -> void* { return &(static_cast<Class&>(component).*MEMBER); }};
    }
}

template <class Class>
ComponentType NewType(std::string_view name) {
    static_assert(std::is_base_of_v<typename Class::Super, Class>);
    ComponentType::Factory factory = nullptr;
    // An abstract class, or one whose constructor needs arguments, keeps a null factory, and
    // Create returns null for it. MakeComponent also notes whether the class has its own Update
    // and LateUpdate.
    if constexpr (std::is_default_constructible_v<Class>)
        factory = []() -> std::unique_ptr<Component> { return MakeComponent<Class>(); };
    // Asking the base for its type builds that first, so its lists are complete when the
    // constructor copies them, whichever source file is initialized first.
    return {name, &Class::Super::StaticComponentType(), factory};
}

} // namespace Engine::Describing

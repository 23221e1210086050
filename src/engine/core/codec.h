#pragma once

#include "engine/core/color.h"
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

// How each type of field is read from data. Understood are numbers, bools, texts, vectors, rotations (Euler degrees),
// colours, enums (by number or, when described, by name), optionals, lists, arrays, maps keyed by text, assets and
// scene references; plain structs followed by BOOST_DESCRIBE_STRUCT; and any class with `void Read(const DataNode&)`.
namespace Engine {

template <class T>
struct Codec;

template <class T>
void ReadValue(const DataNode& node, T& value) {
    Codec<T>::Read(node, value);
}

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

template <class T>
concept DescribedStruct = boost::describe::has_describe_members<T>::value;

template <class T>
concept ReadsItself = requires(T value, const DataNode& node) { value.Read(node); };

// Calls visit(name, field) for every described field of the struct, inherited ones first.
template <class Struct, class Visit>
void ForEachField(Struct& value, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Struct>, mod_any_access | mod_inherited>>(
        [&](auto member) { visit(std::string_view(member.name), value.*member.pointer); });
}

// Fields that the data leaves out keep their values.
template <DescribedStruct T>
void ReadFields(const DataNode& node, T& value) {
    node.ForEachMember([&](std::string_view key, const DataNode& member) {
        bool known = false;
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (name != key)
                return;
            ReadValue(member, field);
            known = true;
        });
        if (!known)
            member.Fail("no such field");
    });
}

void ReadBasic(const DataNode& node, bool& value);
void ReadBasic(const DataNode& node, float& value);
void ReadBasic(const DataNode& node, double& value);
void ReadBasic(const DataNode& node, std::string& value);
// One number stands for every axis of a vector.
void ReadBasic(const DataNode& node, Vec2& value);
void ReadBasic(const DataNode& node, Vec3& value);
void ReadBasic(const DataNode& node, Vec4& value);
void ReadBasic(const DataNode& node, Quat& value);
// [x, y, width, height]
void ReadBasic(const DataNode& node, Rect& value);
void ReadBasic(const DataNode& node, Color& value);

template <class E>
void ReadEnum(const DataNode& node, E& value) {
    if constexpr (DescribedEnum<E>) {
        const std::optional<E> read = node.IsText() ? EnumFromName<E>(node.AsText()) : E(node.AsInteger());
        if (!read || !IsEnumMember(*read))
            return node.Fail("not a member of the field's enum");
        value = *read;
    } else {
        value = static_cast<E>(node.AsInteger());
    }
}

template <class T>
struct Codec {
    static void Read(const DataNode& node, T& value) {
        if constexpr (requires { ReadBasic(node, value); })
            ReadBasic(node, value);
        else if constexpr (std::is_integral_v<T>)
            value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(),
                                                  std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX)));
        else if constexpr (std::is_enum_v<T>)
            ReadEnum(node, value);
        else if constexpr (ReadsItself<T>)
            value.Read(node);
        else
            ReadFields(node, value);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value) {
        value = node.IsNull() ? std::nullopt : std::optional<T>(ReadAs<T>(node));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& values) {
        values.clear();
        node.ForEachItem([&](const DataNode& item) { values.push_back(ReadAs<T>(item)); });
    }
};

template <class T, std::size_t SIZE>
struct Codec<std::array<T, SIZE>> {
    static void Read(const DataNode& node, std::array<T, SIZE>& values) {
        if (!node.IsList() || node.Size() != SIZE)
            return node.Fail("expected a list of " + std::to_string(SIZE));
        for (std::size_t i = 0; i < SIZE; ++i)
            ReadValue(node.Item(i), values[i]);
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    static void Read(const DataNode& node, std::map<std::string, T, Order>& values) {
        node.ForEachMember(
            [&](std::string_view key, const DataNode& member) { ReadValue(member, values[std::string(key)]); });
    }
};

} // namespace Engine

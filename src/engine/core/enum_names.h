#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <string_view>

// Members by name, for enums that are followed by BOOST_DESCRIBE_ENUM (or BOOST_DESCRIBE_NESTED_ENUM in a class).
namespace Engine {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

// Calls visit(name, value) for every member.
template <DescribedEnum E, class Visit>
void ForEachEnumMember(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto member) { visit(std::string_view(member.name), member.value); });
}

// The member's name; empty for a value that is not a member.
template <DescribedEnum E>
std::string_view EnumMemberName(E value) {
    std::string_view found;
    ForEachEnumMember<E>([&](std::string_view name, E member) {
        if (member == value && found.empty())
            found = name;
    });
    return found;
}

template <DescribedEnum E>
bool IsEnumMember(E value) {
    return !EnumMemberName(value).empty();
}

// The member's name, or the number of a value that is not a member.
template <DescribedEnum E>
std::string EnumName(E value) {
    const std::string_view name = EnumMemberName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view wanted) {
    std::optional<E> found;
    ForEachEnumMember<E>([&](std::string_view name, E member) {
        if (name == wanted)
            found = member;
    });
    return found;
}

} // namespace Engine

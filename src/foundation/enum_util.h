#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "foundation/collection_extensions.h"
#include "foundation/namespaces.h"

namespace Halvora::Util {

// Random picks among the members of a described enum, and a lenient way to find one by name.
class EnumUtil {
public:
    // Takes a member's name only, never a number.
    template <class T>
    static std::optional<T> FromNameIgnoringCase(std::string_view wanted) {
        std::optional<T> found;
        ForEachEnumMember<T>([&](std::string_view name, T member) {
            if (CollectionExtensions::EqualsIgnoringCase(name, wanted)) {
                found = member;
            }
        });
        return found;
    }

    template <class T>
    static T GetRandomValue() {
        return GetRandomValueWithIgnoreValues<T>({});
    }

    template <class T>
    static T GetRandomValueWithIgnoreValue(T ignoreValue) {
        return GetRandomValueWithIgnoreValues<T>({&ignoreValue, 1});
    }

    // Gives up after MAX_DRAWS ignored draws, with an error line and T's zero.
    template <class T>
    static T GetRandomValueWithIgnoreValues(std::span<const T> ignoreValues) {
        std::vector<T> members;
        ForEachEnumMember<T>([&](std::string_view, T member) { members.push_back(member); });
        for (int draw = 0; draw < MAX_DRAWS && !members.empty(); ++draw) {
            const T value = members[Random::Range(0, static_cast<int>(members.size()))];
            if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) {
                return value;
            }
        }
        ReportNoValue(typeid(T));
        return T{};
    }

private:
    static constexpr int MAX_DRAWS = 20;

    static void ReportNoValue(const std::type_info& type);
};

} // namespace Halvora::Util

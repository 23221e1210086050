#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "engine/core/codec.h"
#include "foundation/collection_extensions.h"
#include "foundation/json_node.h"
#include "foundation/namespaces.h"
#include "foundation/type_name.h"

namespace Halvora::Util {

// Text helpers, and the mapping between a JSON object and the fields that a record lists in BOOST_DESCRIBE_STRUCT.
// Texts are UTF-8; lengths count characters, not bytes.
class StringExtensions {
public:
    static constexpr const char* DefaultFormatForDateTime = "yyyy/MM/dd HH:mm:ss";

    // Sets every bool, int, enum, int64_t, float and text field from the cell of its name; a missing or malformed cell
    // gives 0, false or "", and so does a text that the reader had to mend. Fields of other types are left alone. False
    // only for a missing node.
    template <class T>
    static bool DecodeTo(const JsonNode& jsonNode, T& o) {
        if (jsonNode.IsMissing()) {
            ReportMissingNode();
            return false;
        }
        ForEachField(o, [&](std::string_view name, auto& field) { ReadCell(jsonNode[name], field); });
        return true;
    }

    // Writes the bool, int, enum, float and double fields, and the texts that IsNullOrEmpty does not accept. Static
    // fields come last; DecodeTo never touches them.
    template <class T>
    static JsonNode EncodeToJsonClass(const T& o) {
        JsonNode node = JsonNode::Object();
        ForEachFieldAndStatic(o, [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (std::is_enum_v<Field>) {
                node.Add(name, static_cast<int>(field));
            } else if constexpr (std::is_same_v<Field, std::string>) {
                if (!CollectionExtensions::IsNullOrEmpty(field)) {
                    node.Add(name, field);
                }
            } else if constexpr (std::is_same_v<Field, bool> || std::is_same_v<Field, int> ||
                                 std::is_floating_point_v<Field>) {
                node.Add(name, field);
            }
        });
        return node;
    }

    // The type's name, then a line "name:value" for each field.
    template <class T>
    static std::string Obj2String(const T& o) {
        std::string text = ShortTypeName(typeid(o)) + "\n";
        ForEachFieldAndStatic(o, [&](std::string_view name, const auto& field) {
            text += fmt::format("{0}:{1}\n", name, ValueText(field));
        });
        return text;
    }

    // 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
    // max_level_count becomes MaxLevelCount.
    static std::string ConvertClassString(std::string_view inValue);
    // Cuts a longer text and ends it with "...".
    static std::string Short(std::string_view o, int length);

    // Base64 of the text's UTF-16 little-endian bytes.
    static std::string EncodeToBase64(std::string_view txt);
    // Ignores white space. Nothing when the rest is not Base64 of whole UTF-16 code units.
    static std::optional<std::string> DecodeFromBase64(std::string_view base64);

    // The text after a trip through UTF-16, which drops whatever is not a character.
    static std::string Unicode(std::string_view o);
    // Writes every UTF-16 code unit outside printable ASCII as a backslash, "u" and four hexadecimal digits.
    static std::string UTF8(std::string_view str);
    static std::string Join(std::span<const std::string> list, std::string_view delemiter);
    // Visits the characters from last to first; each is replaced by the callback's answer, or removed when there is
    // none.
    static std::string ReplaceChar(std::string_view value,
                                   const std::function<std::optional<char32_t>(char32_t)>& callback);

    // Dates are ticks of 100 ns since the start of year 1. The format is that of DateTimeText; a text that does not
    // match it gives 0.
    static int64_t ToDateTime(std::string_view s, std::string_view format = DefaultFormatForDateTime);
    static std::string DateTimeToString(int64_t t);

private:
    static void ReportMissingNode();

    template <class T>
    static void ForEachFieldAndStatic(const T& o, auto visit) {
        using namespace boost::describe;
        ForEachField(o, visit);
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited | mod_static>>(
            [&](auto member) { visit(std::string_view(member.name), *member.pointer); });
    }

    template <class Field>
    static void ReadCell(const JsonNode& cell, Field& field) {
        if constexpr (std::is_same_v<Field, bool>) {
            field = cell.AsBool();
        } else if constexpr (std::is_same_v<Field, int>) {
            field = cell.AsInt();
        } else if constexpr (std::is_same_v<Field, int64_t>) {
            field = cell.AsLong();
        } else if constexpr (std::is_same_v<Field, float>) {
            field = cell.AsFloat();
        } else if constexpr (std::is_same_v<Field, std::string>) {
            field = cell.IsMended() ? std::string() : cell.Text();
        } else if constexpr (std::is_enum_v<Field>) {
            field = EnumFromName<Field>(cell.Text()).value_or(static_cast<Field>(cell.AsInt()));
        }
    }

    template <class Field>
    static std::string ValueText(const Field& field) {
        if constexpr (std::is_same_v<Field, bool>) {
            return field ? "True" : "False";
        } else if constexpr (std::is_enum_v<Field>) {
            return EnumName(field);
        } else if constexpr (std::is_arithmetic_v<Field> || std::is_same_v<Field, std::string>) {
            return fmt::format("{}", field);
        } else {
            return ShortTypeName(typeid(Field));
        }
    }
};

} // namespace Halvora::Util

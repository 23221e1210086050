#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "foundation/collection_extensions.h"
#include "foundation/json_node.h"
#include "foundation/ordered_map.h"

namespace Tavrel::SaveData {

// The text in which a record keeps a map or a list: compact JSON with bare numbers, such as {"10":25,"20":3}.
// A status is an object of its described fields and then its described getters, which reading ignores.
class CollectionText {
public:
    template <class Collection>
    static std::string Serialize(const Collection& collection) {
        return TextOf(collection);
    }

    // False, leaving the collection as it was, when the text is not one of its kind.
    template <class Collection>
    static bool TryDeserialize(std::string_view text, Collection& collection) {
        const std::optional<JsonNode> node = JsonNode::Parse(text);
        Collection read;
        if (!node || !Read(*node, read)) {
            return false;
        }
        collection = std::move(read);
        return true;
    }

private:
    using JsonNode = Halvora::Util::JsonNode;
    using Parsing = Halvora::Util::CollectionExtensions;
    template <class Value>
    using Map = Halvora::Util::OrderedMap<int, Value>;
    template <class Status>
    using FieldsOf = boost::describe::describe_members<Status, boost::describe::mod_public>;
    template <class Status>
    using GettersOf =
        boost::describe::describe_members<Status, boost::describe::mod_public | boost::describe::mod_function>;

    static void AppendItem(std::string& items, const std::string& item) { items += items.empty() ? item : "," + item; }
    static std::string Member(const std::string& name, const std::string& value) { return '"' + name + "\":" + value; }

    template <class Scalar>
        requires std::is_scalar_v<Scalar>
    static std::string TextOf(Scalar value) {
        if constexpr (std::is_same_v<Scalar, bool>) {
            return value ? "true" : "false";
        } else {
            return std::to_string(static_cast<int64_t>(value));
        }
    }

    template <class Status>
    static std::string TextOf(const std::shared_ptr<Status>& status) {
        if (!status) {
            return "null";
        }
        std::string items;
        boost::mp11::mp_for_each<FieldsOf<Status>>(
            [&](auto field) { AppendItem(items, Member(field.name, TextOf((*status).*field.pointer))); });
        boost::mp11::mp_for_each<GettersOf<Status>>(
            [&](auto getter) { AppendItem(items, Member(getter.name, TextOf(((*status).*getter.pointer)()))); });
        return "{" + items + "}";
    }

    template <class Value>
    static std::string TextOf(const std::vector<Value>& list) {
        std::string items;
        for (const Value& value : list) {
            AppendItem(items, TextOf(value));
        }
        return "[" + items + "]";
    }

    template <class Value>
    static std::string TextOf(const Map<Value>& map) {
        std::string items;
        for (const auto& [key, value] : map) {
            AppendItem(items, Member(TextOf(key), TextOf(value)));
        }
        return "{" + items + "}";
    }

    template <class Scalar>
        requires std::is_scalar_v<Scalar>
    static bool Read(const JsonNode& node, Scalar& value) {
        const auto parsed = Parsing::TryParse<std::conditional_t<std::is_enum_v<Scalar>, int, Scalar>>(node.Text());
        if (parsed) {
            value = static_cast<Scalar>(*parsed);
        }
        return parsed.has_value();
    }

    // A field that the text lacks keeps the value of a new status.
    template <class Status>
    static bool Read(const JsonNode& node, std::shared_ptr<Status>& status) {
        if (!node.IsObject()) {
            return node.IsMissing();
        }
        status = std::make_shared<Status>();
        bool isWhole = true;
        boost::mp11::mp_for_each<FieldsOf<Status>>([&](auto field) {
            isWhole = isWhole && (!node.HasKey(field.name) || Read(node[field.name], (*status).*field.pointer));
        });
        return isWhole;
    }

    template <class Value>
    static bool Read(const JsonNode& node, std::vector<Value>& list) {
        return node.IsArray() && std::ranges::all_of(node.Children(), [&](const JsonNode& item) {
                   return Read(item, list.emplace_back());
               });
    }

    // Null marks an empty slot in a list. In a map it is left out, so that no user of the map meets a null status.
    template <class Value>
    static bool Read(const JsonNode& node, Map<Value>& map) {
        for (size_t i = 0; i < node.Keys().size(); ++i) {
            const std::optional<int> key = Parsing::TryParse<int>(node.Keys()[i]);
            const JsonNode& value = node.Children()[i];
            if (!key || (!value.IsMissing() && !Read(value, map[*key]))) {
                return false;
            }
        }
        return node.IsObject();
    }
};

} // namespace Tavrel::SaveData

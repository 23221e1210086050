#pragma once

#include <algorithm>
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

    // How much of a stored text a reading could use.
    enum class Reading {
        Whole,
        // Elements or status fields that do not read were left out or kept their new values; the rest was read.
        Partial,
        // Not a collection of this kind at all; the collection is left as it was.
        Unreadable,
    };

    template <class Collection>
    static Reading TryDeserialize(std::string_view text, Collection& collection) {
        const std::optional<JsonNode> node = JsonNode::Parse(text);
        Collection read;
        const Reading reading = node ? Read(*node, read) : Reading::Unreadable;
        if (reading != Reading::Unreadable) {
            collection = std::move(read);
        }
        return reading;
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

    static Reading Worse(Reading a, Reading b) { return std::max(a, b); }
    template <class Value>
    static constexpr bool IS_STATUS = false;
    template <class Status>
    static constexpr bool IS_STATUS<std::shared_ptr<Status>> = true;

    template <class Scalar>
        requires std::is_scalar_v<Scalar>
    static Reading Read(const JsonNode& node, Scalar& value) {
        const auto parsed =
            node.IsObject() || node.IsArray()
                ? std::nullopt
                : Parsing::TryParse<std::conditional_t<std::is_enum_v<Scalar>, int, Scalar>>(node.Text());
        if (!parsed) {
            return Reading::Unreadable;
        }
        value = static_cast<Scalar>(*parsed);
        return Reading::Whole;
    }

    // Null is no status. A field that is absent or does not read keeps the value of a new status.
    template <class Status>
    static Reading Read(const JsonNode& node, std::shared_ptr<Status>& status) {
        if (!node.IsObject()) {
            return node.IsMissing() ? Reading::Whole : Reading::Unreadable;
        }
        status = std::make_shared<Status>();
        Reading reading = Reading::Whole;
        boost::mp11::mp_for_each<FieldsOf<Status>>([&](auto field) {
            const bool isRead =
                !node[field.name].IsMissing() && Read(node[field.name], (*status).*field.pointer) == Reading::Whole;
            reading = isRead ? reading : Reading::Partial;
        });
        return reading;
    }

    // A status that does not read leaves its slot empty, so that the later ones keep their places; any other element
    // that does not read is left out.
    template <class Value>
    static Reading Read(const JsonNode& node, std::vector<Value>& list) {
        if (!node.IsArray()) {
            return Reading::Unreadable;
        }
        Reading reading = Reading::Whole;
        for (const JsonNode& item : node.Children()) {
            Value value{};
            const Reading itemReading = Read(item, value);
            if (itemReading != Reading::Unreadable || IS_STATUS<Value>) {
                list.push_back(std::move(value));
            }
            reading = Worse(reading, std::min(itemReading, Reading::Partial));
        }
        return reading;
    }

    // Null marks an empty slot in a list. In a map it leaves the status out, so that no user of the map meets a null
    // status.
    template <class Value>
    static Reading Read(const JsonNode& node, Map<Value>& map) {
        if (!node.IsObject()) {
            return Reading::Unreadable;
        }
        Reading reading = Reading::Whole;
        for (size_t i = 0; i < node.Keys().size(); ++i) {
            const std::optional<int> key = Parsing::TryParse<int>(node.Keys()[i]);
            const JsonNode& item = node.Children()[i];
            Value value{};
            const Reading itemReading = key ? Read(item, value) : Reading::Unreadable;
            if (itemReading == Reading::Unreadable) {
                reading = Reading::Partial;
            } else if (!IS_STATUS<Value> || !item.IsMissing()) {
                map[*key] = std::move(value);
                reading = Worse(reading, itemReading);
            }
        }
        return reading;
    }
};

} // namespace Tavrel::SaveData

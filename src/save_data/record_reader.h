#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/json_node.h"
#include "foundation/ordered_map.h"
#include "save_data/collection_text.h"

namespace Tavrel::SaveData {

// The stored object of a record while the record reads it. Every member that this version writes is expected: one
// that is absent, null, of another kind, a text that does not convert, or a collection with elements that do not read,
// is noted as damaged, so that the file can be reported and kept before the next write replaces it. A damaged member
// reads as its fallback; the others read as they are. A value that reads but lies outside what the tables hold is
// noted apart, with the value as it was stored, by whoever bounds it.
class RecordReader {
public:
    // A member that read, and the stored values of it that were bounded.
    struct OutOfRange {
        std::string_view key;
        std::vector<std::string> values;
    };

    explicit RecordReader(const Halvora::Util::JsonNode& node) : _node(node) {}

    const Halvora::Util::JsonNode& operator[](std::string_view key) const { return _node[key]; }

    int ReadInt(const char* key, int fallback = 0) { return Read(key, fallback); }
    float ReadFloat(const char* key, float fallback = 0) { return Read(key, fallback); }
    bool ReadBool(const char* key, bool fallback = false) { return Read(key, fallback); }
    template <class Enum>
    Enum ReadEnum(const char* key, Enum fallback) {
        return static_cast<Enum>(ReadInt(key, static_cast<int>(fallback)));
    }

    // A collection that does not read at all keeps what it held; one with some elements that do not read keeps the
    // others. A text that the reader had to mend is damage, but its elements that read are kept.
    template <class Collection>
    void ReadCollection(const char* key, Collection& collection) {
        const Halvora::Util::JsonNode& member = _node[key];
        if (!IsScalar(member) ||
            CollectionText::TryDeserialize(member.Text(), collection) != CollectionText::Reading::Whole ||
            member.IsMended()) {
            MarkDamaged(key);
        }
    }

    void MarkDamaged(const char* key) {
        if (!IsDamaged(key)) {
            _damagedKeys.emplace_back(key);
        }
    }
    bool IsDamaged(std::string_view key) const { return std::ranges::find(_damagedKeys, key) != _damagedKeys.end(); }
    const std::vector<std::string_view>& DamagedKeys() const { return _damagedKeys; }

    // The nearest value from lowest to highest; one outside is noted under the member, as `stored` when that is given
    // (an element of a collection, say) and else as the value itself.
    template <class Value>
    Value Bounded(const char* key, Value value, Value lowest, Value highest, std::string stored = {}) {
        const Value bounded = std::clamp(value, lowest, highest);
        if (bounded != value) {
            MarkOutOfRange(key, stored.empty() ? fmt::to_string(value) : std::move(stored));
        }
        return bounded;
    }
    // Bounds each value of a map by the bounds that `boundsOf` gives for its key, a pair or nothing; a value without
    // bounds is left as it is.
    template <class Value, class BoundsOf>
    void BoundValues(const char* key, Halvora::Util::OrderedMap<int, Value>& map, const BoundsOf& boundsOf) {
        for (auto& [element, value] : map) {
            if (const auto bounds = boundsOf(element)) {
                value = Bounded(key, value, bounds->first, bounds->second, fmt::format("{}: {}", element, value));
            }
        }
    }
    // Amounts by kind, which are never negative.
    void BoundAmounts(const char* key, Halvora::Util::OrderedMap<int, int>& amounts) {
        BoundValues(key, amounts, [](int) { return std::optional(std::pair(0, std::numeric_limits<int>::max())); });
    }
    void MarkOutOfRange(const char* key, std::string stored);
    const std::vector<OutOfRange>& OutOfRangeValues() const { return _outOfRange; }

private:
    template <class Value>
    Value Read(const char* key, Value fallback) {
        const Halvora::Util::JsonNode& member = _node[key];
        const std::optional<Value> value =
            IsScalar(member) ? Halvora::Util::CollectionExtensions::TryParse<Value>(member.Text()) : std::nullopt;
        if (!value) {
            MarkDamaged(key);
        }
        return value.value_or(fallback);
    }

    static bool IsScalar(const Halvora::Util::JsonNode& node) {
        return !node.IsMissing() && !node.IsObject() && !node.IsArray();
    }

    const Halvora::Util::JsonNode& _node;
    std::vector<std::string_view> _damagedKeys;
    std::vector<OutOfRange> _outOfRange;
};

} // namespace Tavrel::SaveData

#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/json_node.h"
#include "save_data/collection_text.h"

namespace Tavrel::SaveData {

// The stored object of a record while the record reads it. It notes which members were damaged, so that the file can
// be kept before the next write replaces it.
class RecordReader {
public:
    explicit RecordReader(const Halvora::Util::JsonNode& node) : _node(node) {}

    const Halvora::Util::JsonNode& operator[](std::string_view key) const { return _node[key]; }

    // An absent or damaged member leaves the collection as it is.
    template <class Collection>
    void ReadCollection(const char* key, Collection& collection) {
        if (!_node[key].IsMissing() && !CollectionText::TryDeserialize(_node[key].Text(), collection)) {
            MarkDamaged(key);
        }
    }

    void MarkDamaged(const char* key) {
        if (std::ranges::find(_damagedKeys, key) == _damagedKeys.end()) {
            _damagedKeys.emplace_back(key);
        }
    }
    const std::vector<std::string_view>& DamagedKeys() const { return _damagedKeys; }

private:
    const Halvora::Util::JsonNode& _node;
    std::vector<std::string_view> _damagedKeys;
};

} // namespace Tavrel::SaveData

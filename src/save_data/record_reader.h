#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/json_node.h"
#include "save_data/collection_text.h"

namespace Tavrel::SaveData {

// The stored object of a record while the record reads it. Every member that this version writes is expected: one
// that is absent, null, of another kind, or a collection with elements that do not read, is noted as damaged, so that
// the file can be reported and kept before the next write replaces it. A damaged member reads as it always has (its
// fallback when absent or null, 0 or true for a text that does not convert); the others read as they are.
class RecordReader {
public:
    explicit RecordReader(const Halvora::Util::JsonNode& node) : _node(node) {}

    const Halvora::Util::JsonNode& operator[](std::string_view key) const { return _node[key]; }

    int ReadInt(const char* key, int fallback = 0);
    float ReadFloat(const char* key, float fallback = 0);
    bool ReadBool(const char* key, bool fallback = false);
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
        if (std::ranges::find(_damagedKeys, key) == _damagedKeys.end()) {
            _damagedKeys.emplace_back(key);
        }
    }
    const std::vector<std::string_view>& DamagedKeys() const { return _damagedKeys; }

private:
    // Marks the member damaged when the object lacks it, or holds null or an object or array there.
    bool Expect(const char* key);

    static bool IsScalar(const Halvora::Util::JsonNode& node) {
        return !node.IsMissing() && !node.IsObject() && !node.IsArray();
    }

    const Halvora::Util::JsonNode& _node;
    std::vector<std::string_view> _damagedKeys;
};

} // namespace Tavrel::SaveData

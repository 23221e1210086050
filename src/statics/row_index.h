#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvora::Statics {

struct Data;

// Finds the rows of one table by id or by key, and lists them in the order in which each id or key first came.
template <class Key, class KeyView = Key>
class RowIndex {
public:
    // A later row replaces an earlier one with the same key, and takes its place in the order.
    void Store(const Key& key, const Data* row) {
        const auto [entry, isNew] = _positions.try_emplace(key, _rows.size());
        if (isNew) {
            _keys.push_back(key);
            _rows.push_back(row);
        } else {
            _rows[entry->second] = row;
        }
    }

    const Data* Find(KeyView key) const {
        const auto entry = _positions.find(key);
        return entry != _positions.end() ? _rows[entry->second] : nullptr;
    }

    const std::vector<Key>& Keys() const { return _keys; }
    const std::vector<const Data*>& Rows() const { return _rows; }

private:
    struct Hash : std::hash<KeyView> {
        using is_transparent = void;
    };

    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> _positions;
    std::vector<Key> _keys;
    std::vector<const Data*> _rows;
};

} // namespace Halvora::Statics

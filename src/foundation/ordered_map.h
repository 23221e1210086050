#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Halvora::Util {

// A small map that iterates in insertion order, for maps whose order shows: in a save file or on the screen.
// Lookups are linear, and adding or erasing an entry invalidates iterators and pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            (*this)[key] = value;
        }
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    // A new key goes to the end, with a value-initialised value.
    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : _entries.emplace_back(key, Value{}).second;
    }

    // False when there was no such key.
    bool erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) {
            return false;
        }
        _entries.erase(entry);
        return true;
    }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const auto entry = find(key);
        return entry != end() ? entry->second : std::move(fallback);
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace Halvora::Util

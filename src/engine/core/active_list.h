#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

// A member's place in one ActiveList; the member keeps it, and leaves the list before it dies.
class ListSlot {
public:
    bool IsListed() const { return _index != NONE; }

private:
    template <class>
    friend class ActiveList;

    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    std::size_t _index = NONE;
};

// The things that a system steps every frame, in the order in which they joined. Joining and leaving take constant time
// and are allowed in the middle of a pass, which skips those that left and leaves newcomers for the next one.
template <class T>
class ActiveList {
public:
    void Add(T& member, ListSlot& slot) {
        if (slot.IsListed())
            return;
        if (_gaps > _entries.size() / 2)
            CloseGaps();
        slot._index = _entries.size();
        _entries.push_back({&member, &slot});
    }

    void Remove(ListSlot& slot) {
        if (!slot.IsListed())
            return;
        _entries[slot._index] = {};
        slot._index = ListSlot::NONE;
        ++_gaps;
    }

    template <class Visit>
    void ForEach(Visit visit) {
        CloseGaps();
        ++_passes;
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
            if (T* member = _entries[i].member)
                visit(*member);
        --_passes;
    }

    std::size_t Size() const { return _entries.size() - _gaps; }

private:
    struct Entry {
        T* member = nullptr;
        ListSlot* slot = nullptr;
    };

    void CloseGaps() {
        if (_gaps == 0 || _passes > 0)
            return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.member == nullptr; });
        for (std::size_t i = 0; i < _entries.size(); ++i)
            _entries[i].slot->_index = i;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _passes = 0;
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <unordered_map>

namespace Engine {

// The device's copies of models or textures, by content id. A copy is made when first wanted and dropped after going
// undrawn for a while, so the originals need not know about the device and may be freed at any time.
template <class Copy>
class DeviceCache {
public:
    // The arguments construct the copy when there is none yet.
    template <class... Arguments>
    Copy& Get(std::uint64_t contentId, const Arguments&... arguments) {
        Entry& entry = _entries.try_emplace(contentId, arguments...).first->second;
        entry.used = true;
        return entry.copy;
    }

    void EndFrame() {
        if (++_frames % FRAMES_BETWEEN_SWEEPS != 0)
            return;
        std::erase_if(_entries, [](const auto& keyed) { return !keyed.second.used; });
        for (auto& [contentId, entry] : _entries)
            entry.used = false;
    }

private:
    static constexpr unsigned FRAMES_BETWEEN_SWEEPS = 600;

    struct Entry {
        template <class... Arguments>
        explicit Entry(const Arguments&... arguments) : copy(arguments...) {}

        Copy copy;
        bool used = true;
    };

    std::unordered_map<std::uint64_t, Entry> _entries;
    unsigned _frames = 0;
};

} // namespace Engine

#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

// Names one state of a model or texture for the life of the process. The device's copies are kept under it, because
// an address may be used again by something else.
inline std::uint64_t NewContentId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace Engine

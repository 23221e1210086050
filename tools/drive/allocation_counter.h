#pragma once

#include <cstdint>

namespace Drive {

// Heap allocations made by the calling thread so far, those of the C libraries included.
std::uint64_t AllocationCount();

} // namespace Drive

#include "drive/allocation_counter.h"

#include <cstddef>

namespace {
thread_local std::uint64_t allocations = 0;
}

std::uint64_t Drive::AllocationCount() {
    return allocations;
}

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

#if __has_feature(address_sanitizer)

// The sanitizer owns the allocator and calls this hook when a program defines it.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// Defined here, these stand in front of the C library's for the whole process; operator new calls them too.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    ++allocations;
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier)

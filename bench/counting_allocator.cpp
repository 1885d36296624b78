// The counting allocator; see counting_allocator.h. C++ allocations are counted by the
// game's own operator new (platform/app/allocation_count.h); the malloc family is replaced
// here for the whole process (the executable's definitions win over the C library's, also for
// the GL driver loaded later) and forwards to the C library's own allocator.
#include "counting_allocator.h"

#include <atomic>
#include <cstddef>

#include "platform/app/allocation_count.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<std::uint64_t> mallocCalls{0};
}  // namespace

extern "C" {
void* malloc(size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}

namespace bench {

AllocationCount Allocations() {
    return {platform::HeapAllocations(), mallocCalls.load(std::memory_order_relaxed)};
}

}  // namespace bench

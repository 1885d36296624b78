// The counting allocator; see counting_allocator.h. operator new and the malloc family are
// replaced for the whole process (the executable's definitions win over the C library's, also
// for the GL driver loaded later) and forward to the C library's own allocator.
#include "counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<std::uint64_t> cppNewCalls{0};
std::atomic<std::uint64_t> mallocCalls{0};

void* NewOrThrow(size_t size) {
    cppNewCalls.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AlignedNewOrThrow(size_t size, std::align_val_t align) {
    cppNewCalls.fetch_add(1, std::memory_order_relaxed);
    size_t a = static_cast<size_t>(align);
    size_t rounded = (size + a - 1) / a * a;
    void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded);
    if (!p) throw std::bad_alloc();
    return p;
}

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

void* operator new(size_t size) { return NewOrThrow(size); }
void* operator new[](size_t size) { return NewOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return NewOrThrow(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return NewOrThrow(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(size_t size, std::align_val_t align) { return AlignedNewOrThrow(size, align); }
void* operator new[](size_t size, std::align_val_t align) { return AlignedNewOrThrow(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

AllocationCount Allocations() {
    return {cppNewCalls.load(std::memory_order_relaxed), mallocCalls.load(std::memory_order_relaxed)};
}

}  // namespace bench

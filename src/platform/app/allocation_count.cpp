// The counting operator new; see allocation_count.h. Every form of new and delete is replaced
// together, so memory from one is always given back to the matching other.
#include "platform/app/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counts heap allocations by replacing the global new and delete operators. The new forms go
// through the helpers below, which add to this one counter and take memory from malloc or
// aligned_alloc; the delete forms return it with free, which accepts both. HeapAllocations gives
// the running total, which deletes do not lower.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    // Relaxed order is enough, as the count guards no other data. It rises before malloc, so a
    // failed request counts too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the next line would take for failure.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 become
    // 163 / 64 * 64 = 128.
    std::size_t rounded = (size + a - 1) / a * a;
    void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateOrNull(std::size_t size) noexcept {
    try {
        // Going through Allocate keeps the counting and the zero-size rule in one place.
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

namespace platform {

std::uint64_t HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace platform

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

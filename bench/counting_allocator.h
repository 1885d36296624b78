// Counts heap allocations made anywhere in the benchmark binary. Two counts: calls of C++
// operator new (the game's own code, its platform and the standard library it uses) and
// every malloc-family call in the process, which also takes in the GL driver's own
// allocations. Both are cumulative; take a difference around what is measured.
#pragma once

#include <cstdint>

namespace bench {

struct AllocationCount {
    std::uint64_t cppNew = 0;  // operator new calls
    std::uint64_t total = 0;   // malloc, calloc and realloc calls, operator new's included
};

AllocationCount Allocations();

inline AllocationCount operator-(AllocationCount a, AllocationCount b) {
    return {a.cppNew - b.cppNew, a.total - b.total};
}

}  // namespace bench

// How many times the game has asked the heap for memory: every C++ operator new in the
// process, counted by the game's own replacement of it (which then takes the memory from
// malloc as usual). For the developer overlay and the benchmarks; costs one atomic add.
#pragma once

#include <cstdint>

namespace platform {

std::uint64_t HeapAllocations();

}  // namespace platform

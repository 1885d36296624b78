// See freed_memory.h.
#include "platform/app/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

namespace platform {

void ReturnFreedMemory() {
#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
    malloc_trim(0);
#endif
}

}  // namespace platform

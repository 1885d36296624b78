// Handing freed heap memory back to the system. glibc's allocator gives back only what lies at
// the top of its heap; the pages of holes freed below stay resident. The GL driver allocates and
// frees its per-frame work in the middle of the game's long-lived data, so over a few hundred
// frames such holes add up to a megabyte or two of memory nobody uses. Other allocators (the
// phones', the browser's) give memory back on their own, or cannot; there this does nothing.
#pragma once

namespace platform {

// Returns the whole free pages of every heap to the system. It takes up to a millisecond (the
// game scene, this machine), so the runner calls it once every 60 frames, not every frame.
void ReturnFreedMemory();

}  // namespace platform

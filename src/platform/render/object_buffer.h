// Per-object data of lit draws in one uniform buffer: a camera pass writes the entries of all
// it draws, uploads them once, and each draw binds a block of kObjectsPerBlock entries from its
// group's first; the shader picks an instance's entry by gl_InstanceID. The buffer is kept
// from frame to frame and only grows.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/math.h"

namespace platform::gl {

// As the lit shader's object block lays it out (std140: four-float columns).
struct ObjectData {
    Mat4 model{1};
    Mat4 normalMatrix{1};  // the upper 3x3 is used
    Vec4 color{1};
    Vec4 emission{0};  // w: 1 for unlit
};
static_assert(sizeof(ObjectData) == 160, "the object block's stride");

constexpr int kObjectsPerBlock = 32;  // 5 KB a block, well inside every driver's limit
constexpr unsigned kObjectBlockBinding = 0;

class ObjectBuffer {
public:
    void Create();
    void Release();

    // Entries written from here on start at the buffer's beginning again.
    void BeginFrame();
    // Room for `count` entries (at most kObjectsPerBlock), starting where a block may be bound;
    // returns the first entry's index. Pointers from at() hold until the next Reserve.
    size_t Reserve(int count);
    ObjectData& at(size_t index) { return entries_[index]; }
    // Sends the entries written since the last upload.
    void Upload();
    // Binds the block that starts at this entry.
    void Bind(size_t first) const;

private:
    unsigned ubo_ = 0;
    size_t alignEntries_ = 1;   // block starts are multiples of this
    size_t capacityEntries_ = 0;
    size_t uploaded_ = 0;
    std::vector<ObjectData> entries_;
};

}  // namespace platform::gl

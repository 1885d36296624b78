// The object buffer; see object_buffer.h.
#include "platform/render/object_buffer.h"

#include "platform/render/gl.h"

#include <algorithm>
#include <numeric>

namespace platform::gl {

namespace {
// Gathers per-object entries in a CPU vector and copies them to one uniform buffer. The order
// within a pass is Reserve, fill through at(), Upload, then Bind for each draw; BeginFrame starts
// over while keeping the GPU storage. Create comes first, with a GL context current.
constexpr size_t kEntryBytes = sizeof(ObjectData);
constexpr size_t kBlockBytes = kEntryBytes * kObjectsPerBlock;
}  // namespace

void ObjectBuffer::Create() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    ubo_ = id;
    GLint align = 1;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
    size_t a = static_cast<size_t>(std::max(align, 1));
    // Smallest number of entries whose byte size is a multiple of the driver's alignment. For an
    // alignment of 256 and entries of 160 bytes, the lcm is 1280, so a block may start at every
    // 8th entry.
    alignEntries_ = std::lcm(a, kEntryBytes) / kEntryBytes;
    capacityEntries_ = 0;
    uploaded_ = 0;
    entries_.clear();
}

void ObjectBuffer::Release() {
    GLuint id = ubo_;
    if (id) glDeleteBuffers(1, &id);
    ubo_ = 0;
    capacityEntries_ = 0;
}

void ObjectBuffer::BeginFrame() {
    entries_.clear();
    uploaded_ = 0;
}

size_t ObjectBuffer::Reserve(int count) {
    // Rounds up to the next allowed start: with 5 entries present and steps of 8, the new group
    // begins at 8 and entries 5 to 7 stay unused.
    size_t first = (entries_.size() + alignEntries_ - 1) / alignEntries_ * alignEntries_;
    entries_.resize(first + static_cast<size_t>(count));
    return first;
}

// A bound block always spans kObjectsPerBlock entries, so the buffer reaches a block past the
// last entry. Growing gives fresh storage: everything written this frame goes up again.
void ObjectBuffer::Upload() {
    // Progress is tracked by count alone, so an entry changed through at() after its upload is not
    // sent again.
    if (uploaded_ == entries_.size()) return;
    glBindBuffer(GL_UNIFORM_BUFFER, ubo_);
    size_t needed = entries_.size() + kObjectsPerBlock;
    if (needed > capacityEntries_) {
        capacityEntries_ = std::max(needed, capacityEntries_ * 2);
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(capacityEntries_ * kEntryBytes), nullptr,
                     GL_DYNAMIC_DRAW);
        uploaded_ = 0;
    }
    glBufferSubData(GL_UNIFORM_BUFFER, static_cast<GLintptr>(uploaded_ * kEntryBytes),
                    static_cast<GLsizeiptr>((entries_.size() - uploaded_) * kEntryBytes), &entries_[uploaded_]);
    uploaded_ = entries_.size();
}

void ObjectBuffer::Bind(size_t first) const {
    // The offset must meet the driver's alignment, so pass an index that Reserve returned, not one
    // from the middle of a group.
    glBindBufferRange(GL_UNIFORM_BUFFER, kObjectBlockBinding, ubo_, static_cast<GLintptr>(first * kEntryBytes),
                      static_cast<GLsizeiptr>(kBlockBytes));
}

}  // namespace platform::gl

// A fingerprint of how an object looks: what it and its active children draw (meshes and
// their materials, models by file, mesh and the file's bytes, pictures by resource path) and
// where, folded into 64 bits. Equal from run to run while all of that is equal, so a picture
// drawn of the object can be kept under it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/math.h"

namespace platform {

class SceneObject;

// FNV-1a over the bytes fed in.
class KeyHasher {
public:
    void Bytes(const void* data, size_t size);
    template <class T> void Value(const T& value) { Bytes(&value, sizeof value); }
    void Text(const std::string& text) {
        Value(text.size());
        Bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

// False, and the key left as it was, when the object draws something that has no lasting
// name (a picture made at run time, particles).
bool AddAppearance(KeyHasher& key, const SceneObject& object);

}  // namespace platform

// A fingerprint of how an object looks: what it and its active children draw (meshes and
// their materials, models by file, mesh and the file's bytes, pictures by resource path) and
// where, folded into 64 bits. Equal from run to run while all of that is equal, so a picture
// drawn of the object can be kept under it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/math/math.h"

namespace platform {

class SceneObject;

// FNV-1a over the bytes fed in. A key is the same on every platform the game runs on, so
// what one build made under it (pictures shipped with the game) is found by another.
class KeyHasher {
public:
    void Bytes(const void* data, size_t size);
    // Whole values of a fixed size (not size_t, which the browser has narrower).
    template <class T> void Value(const T& value) { Bytes(&value, sizeof value); }
    void Text(const std::string& text) {
        Value(static_cast<std::uint64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    // Floats, alone or in vectors, matrices and colours, each rounded to 1/1024 first: the
    // browser's sine and the desktop's differ in the last bit now and then, and a transform or
    // lamp direction made from them must still give the same key.
    template <class T> void Rounded(const T& value) {
        static_assert(sizeof(T) % sizeof(float) == 0, "a value made of floats");
        float parts[sizeof(T) / sizeof(float)];
        std::memcpy(parts, &value, sizeof value);
        for (float part : parts) RoundedFloat(part);
    }
    std::uint64_t value() const { return hash_; }

private:
    void RoundedFloat(float value);

    std::uint64_t hash_ = 14695981039346656037ull;
};

// False, and the key left as it was, when the object draws something that has no lasting
// name (a picture made at run time, particles).
bool AddAppearance(KeyHasher& key, const SceneObject& object);

}  // namespace platform

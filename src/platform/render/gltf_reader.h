// The one place that reads glTF: a binary file (.glb) turned into a Model. See model.h for
// what is read and how the file's frame becomes the game's.
#pragma once

#include <memory>
#include <string>

#include "platform/render/model.h"

namespace platform::gltf {

// The model in the file, or null with `error` saying what is wrong with it.
std::unique_ptr<Model> ReadBinary(const std::string& absolutePath, std::string& error);

}  // namespace platform::gltf

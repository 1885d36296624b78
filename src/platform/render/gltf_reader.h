// The one place that reads glTF: a binary file (.glb) turned into a Model. See model.h for
// what is read and how the file's frame becomes the game's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/model.h"

namespace platform::gltf {

// The model in a file's bytes, or null with `error` saying what is wrong with it.
std::unique_ptr<Model> ReadBinary(const std::vector<unsigned char>& bytes, std::string& error);
// A mesh's geometry read again from the file it came from, only its own bytes, appended to
// `out`; false (with `error`) when the file no longer holds them as they were.
bool ReadGeometry(const std::string& absolutePath, const ModelMesh& mesh, MeshGeometry& out, std::string& error);

}  // namespace platform::gltf

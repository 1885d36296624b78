// glTF binary files read into models; see model.h. Only what the game draws is read: mesh
// primitives of triangles with positions, normals and two texture coordinates, material
// colours and the extras naming texture maps. Anything else in the file is ignored.
#include "platform/render/model.h"

#include <iostream>
#include <map>

#include "platform/render/appearance_key.h"
#include "platform/render/gltf_reader.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace platform {

namespace {

// Loads models by resource path and remembers both outcomes, the model or the reason it failed, in
// one process-wide cache. LoadModel looks there first and goes to ReadModelFile only for a path it
// has not met; KeepModel puts in a model that was read elsewhere. The cache owns the models, so
// the pointers LoadModel hands out last until ForgetModels. Triangles are not cached: Geometry
// reads them from the model's file at each call, unless the mesh carries its own.
struct Cache {
    std::map<std::string, std::unique_ptr<Model>> models;
    std::map<std::string, ModelError> failures;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

const ModelMesh* Model::FindMesh(const std::string& name) const {
    for (const ModelMesh& m : meshes)
        if (m.name == name) return &m;
    return nullptr;
}

std::shared_ptr<const MeshGeometry> Model::Geometry(const ModelMesh& mesh) const {
    if (mesh.kept) return mesh.kept;
    auto geometry = std::make_shared<MeshGeometry>();
    if (mesh.unreadable_) return geometry;
    std::string error;
    // The counts are compared as well, because parts index into these arrays by the ranges found
    // at the first read; a file changed since then could send them past the end.
    if (!gltf::ReadGeometry(path, mesh, *geometry, error) || geometry->vertices.size() != mesh.vertexCount ||
        geometry->indices.size() != mesh.indexCount) {
        if (error.empty()) error = "the file holds other triangles now";
        std::cerr << file << ".glb, mesh '" << mesh.name << "': cannot be read again (" << error
                  << "); it is not drawn\n";
        // Set through a const mesh, hence mutable. Later calls return empty geometry at once,
        // without touching the file or printing again.
        mesh.unreadable_ = true;
        return std::make_shared<MeshGeometry>();
    }
    return geometry;
}

std::string Model::MeshNames() const {
    std::string names;
    for (const ModelMesh& m : meshes) names += (names.empty() ? "" : ", ") + m.name;
    return names;
}

std::unique_ptr<Model> ReadModelFile(const std::string& absolutePath, const std::string& resourcePath,
                                     ModelError* error) {
    ModelError failure{resourcePath + ".glb", ""};
    // A file that cannot be read becomes an empty buffer, so the reader's own error path reports
    // it.
    std::vector<unsigned char> bytes = ReadFileAt(absolutePath).value_or(std::vector<unsigned char>{});
    std::unique_ptr<Model> model = gltf::ReadBinary(bytes, failure.what);
    if (model) {
        model->file = resourcePath;
        model->path = absolutePath;
        KeyHasher key;
        key.Bytes(bytes.data(), bytes.size());
        model->contentKey = key.value();
        return model;
    }
    if (error) *error = failure;
    return nullptr;
}

const Model* LoadModel(const std::string& resourcePath, ModelError* error) {
    Cache& cache = TheCache();
    // Models are looked up before failures, so one added by KeepModel after a failed load is still
    // found.
    if (auto it = cache.models.find(resourcePath); it != cache.models.end()) return it->second.get();
    if (auto it = cache.failures.find(resourcePath); it != cache.failures.end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    std::string path = Resources::Find(resourcePath, {".glb"});
    ModelError failure{resourcePath + ".glb", "no such model file"};
    std::unique_ptr<Model> model = path.empty() ? nullptr : ReadModelFile(path, resourcePath, &failure);
    if (!model) {
        cache.failures[resourcePath] = failure;
        if (error) *error = failure;
        return nullptr;
    }
    const Model* kept = model.get();
    cache.models[resourcePath] = std::move(model);
    return kept;
}

void KeepModel(const std::string& resourcePath, std::unique_ptr<Model> model) {
    // emplace leaves an existing entry alone, so pointers already handed out for this path stay
    // good; the newcomer is then freed.
    if (model) TheCache().models.emplace(resourcePath, std::move(model));
}

void ForgetModels() {
    TheCache().models.clear();
    TheCache().failures.clear();
}

}  // namespace platform

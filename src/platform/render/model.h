// Models: named meshes read from glTF binary files (assets/Models/<name>.glb), kept once
// loaded and shared by every renderer that names them. A mesh's vertices and indices are not
// kept with it: whatever builds GPU buffers from them (a mesh's first draw, a batch built
// anew) has them read from the file, only that mesh's bytes, and frees them once the GPU has
// them (see Model::Geometry). A mesh is drawn in its object's own space: where the node sits
// in the file is only for looking at the file in a viewer. Files are right-handed and +y up,
// the game is left-handed: z is mirrored on load and each triangle turned round, so faces
// still wind as the built-in meshes do.
//
// Every vertex has two texture coordinates: uv for the material's tiling texture and uv2
// for the mesh's share of a room-wide atlas, which holds either its baked light (things that
// never move) or its baked occlusion (things that move and are lit at run time). Materials
// and meshes name their textures in the file's extras:
//   material extras: {"baseColorMap": "Textures/Oak", "specular": 0.2, "emissive": 1.0}
// A material whose alpha mode is BLEND is glass: drawn see-through, its base colour's alpha its
// opacity. Its emissive factor (times KHR_materials_emissive_strength) is a light of its own,
// added to the lit colour: a lamp's glow.
//   mesh extras:     {"lightmap": "Textures/Room 1 Light", "lightmapScale": 2.0}
//                or  {"occlusionMap": "Textures/Room 1 Occlusion"}
// Texture names are resource paths under assets/Models/ (".jpg" or ".png").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/math.h"

namespace platform {

struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec2 uv2;
};

struct ModelMaterial {
    std::string name;
    Color baseColor{1, 1, 1, 1};  // multiplies the map; linear
    std::string baseColorMap;     // "" for none
    float specular = 0;           // strength of the highlight from the room's lamps
    float emissive = 0;           // above 0: shows its colour times this, whatever the light
    Color emission{0, 0, 0, 1};   // light of its own, linear, added after lighting
    bool transparent = false;     // see-through: drawn after everything opaque, farthest first

    // Whether the part glows of itself (a ModelRenderer's glowMaterial restyles these parts).
    bool glows() const { return emissive > 0 || emission.r > 0 || emission.g > 0 || emission.b > 0; }
};

// A run of triangles in one material.
struct ModelPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int material = 0;  // into Model::materials
    std::uint32_t firstVertex = 0, vertexCount = 0;  // the run of vertices its triangles use
};

// A mesh's triangles: the vertices and, three a triangle, the indices into them.
struct MeshGeometry {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Where one run of triangles lies in its file, for reading it again: each stream is `count`
// elements of `size` bytes, `stride` apart, from byte `offset` of the file.
struct PrimitiveSource {
    struct Stream {
        std::uint64_t offset = 0;
        std::uint32_t count = 0, stride = 0, size = 0;  // size 0: not in the file
        std::uint64_t bytes() const { return count == 0 ? 0 : std::uint64_t{stride} * (count - 1) + size; }
    };
    Stream position, normal, uv, uv2, index;  // no index stream: the vertices in order
    std::uint64_t fingerprint = 0;            // of the streams' bytes, in that order
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPart> parts;  // one per source, in the same order
    std::vector<PrimitiveSource> sources;  // empty: not in the file's binary chunk, so kept:
    std::shared_ptr<const MeshGeometry> kept;  // decoded at the read (only where there are no sources)
    std::uint32_t vertexCount = 0, indexCount = 0;
    Bounds bounds;              // in the mesh's own space
    std::string lightmap;       // baked light on uv2, "" for none
    float lightmapScale = 1;    // the lightmap's texels are light / scale
    std::string occlusionMap;   // baked occlusion on uv2, "" for none
    unsigned serial = 0;        // unique among every mesh ever loaded (keys GPU copies)
    bool seeThrough = false;    // some part's material is transparent

    int triangleCount() const { return static_cast<int>(indexCount / 3); }

private:
    friend struct Model;
    mutable bool unreadable_ = false;  // reading it again failed; said once, not tried again
};

struct Model {
    std::string file;  // resource path, "Models/Room 1"
    std::string path;  // the file it was read from, where meshes' triangles are read when asked for
    std::uint64_t contentKey = 0;  // a fingerprint of the file's bytes
    std::vector<ModelMaterial> materials;
    std::vector<ModelMesh> meshes;

    const ModelMesh* FindMesh(const std::string& name) const;
    // One of this model's meshes' vertices and indices, read from the file (that mesh's bytes
    // alone) for the caller, who frees them by letting go once the GPU has them. Empty (said
    // once on stderr) when the file no longer holds them as they were; nothing of the mesh is
    // drawn then.
    std::shared_ptr<const MeshGeometry> Geometry(const ModelMesh& mesh) const;
    // The mesh names, comma separated, for messages.
    std::string MeshNames() const;
};

// Why a model could not be had: the file and what is wrong with it.
struct ModelError {
    std::string file;
    std::string what;
    std::string message() const { return file + ": " + what; }
};

// Reads a model by resource path ("Models/Room 1" is assets/Models/Room 1.glb). Loaded once
// and kept; a failure is remembered too, so a broken file is read and reported once.
const Model* LoadModel(const std::string& resourcePath, ModelError* error = nullptr);
// Reads a model from a file without keeping it (checks, tests).
std::unique_ptr<Model> ReadModelFile(const std::string& absolutePath, const std::string& resourcePath,
                                     ModelError* error);
// Keeps a model read by ReadModelFile (on any thread) as if LoadModel had read it, unless one
// is loaded under that path already. Only the loading thread may call it.
void KeepModel(const std::string& resourcePath, std::unique_ptr<Model> model);
// Forgets every loaded model (tests that rewrite files); no renderer may still use one.
void ForgetModels();

}  // namespace platform

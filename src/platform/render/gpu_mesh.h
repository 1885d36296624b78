// A mesh uploaded to the GPU: vertex and index buffers under one vertex array, with position
// at attribute 0 and normal at attribute 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace platform::gl {

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
};

GpuMesh UploadMesh(const MeshData& data);
// Replaces the mesh's vertices and indices, making its GL names first if it has none.
void UploadMeshInto(GpuMesh& mesh, const MeshData& data);
// The same for vertices of any layout; leaves the vertex array bound and returns true when
// the names are new, for the caller to describe its attributes. Null data makes room only, for
// the caller to fill with glBufferSubData while the vertex array is bound.
bool FillMeshBuffers(GpuMesh& mesh, const void* vertices, size_t vertexBytes, const std::uint32_t* indices,
                     size_t indexCount);
inline bool FillMeshBuffers(GpuMesh& mesh, const void* vertices, size_t vertexBytes,
                            const std::vector<std::uint32_t>& indices) {
    return FillMeshBuffers(mesh, vertices, vertexBytes, indices.data(), indices.size());
}
// Frees the mesh's GL names; only under the context that made them.
void ReleaseMesh(GpuMesh& mesh);

}  // namespace platform::gl

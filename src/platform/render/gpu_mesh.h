// A mesh uploaded to the GPU: vertex and index buffers under one vertex array, with position
// at attribute 0 and normal at attribute 1.
#pragma once

#include "platform/render/mesh.h"

namespace platform::gl {

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
};

GpuMesh UploadMesh(const MeshData& data);
// Frees the mesh's GL names; only under the context that made them.
void ReleaseMesh(GpuMesh& mesh);

}  // namespace platform::gl

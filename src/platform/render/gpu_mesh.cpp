// Mesh upload; see gpu_mesh.h.
#include "platform/render/gpu_mesh.h"

#include "platform/render/gl.h"
#include "platform/render/gl_util.h"

#include <cstddef>
#include <cstdint>

namespace platform::gl {

// Puts a mesh's vertices and indices into GL buffers under one vertex array. UploadMesh and
// UploadMeshInto both go through FillMeshBuffers, which reports whether it had to make the names,
// so the attributes are described once and later uploads only replace the data.
GpuMesh UploadMesh(const MeshData& data) {
    GpuMesh m;
    UploadMeshInto(m, data);
    return m;
}

bool FillMeshBuffers(GpuMesh& m, const void* vertices, size_t vertexBytes, const std::uint32_t* indices,
                     size_t indexCount) {
    bool fresh = m.vao == 0;
    if (fresh) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
    }
    // The vertex array is bound first because it records the element buffer binding; otherwise the
    // indices would attach to whichever array was bound before.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), indices,
                 GL_STATIC_DRAW);
    m.indexCount = static_cast<int>(indexCount);
    return fresh;
}

void UploadMeshInto(GpuMesh& m, const MeshData& data) {
    if (FillMeshBuffers(m, data.vertices.data(), data.vertices.size() * sizeof(MeshVertex), data.indices)) {
        gl::FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
        gl::FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    }
    glBindVertexArray(0);
}

void ReleaseMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    // Zeroed names turn a second release into a no-op, since GL ignores 0, and make UploadMeshInto
    // start afresh.
    m = GpuMesh{};
}

}  // namespace platform::gl

// Drawing one mesh renderer with the lit program: its transform, normal matrix and material.
#include <epoxy/gl.h>

#include <cmath>

#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer_impl.h"

namespace platform {

void Renderer::Impl::DrawMesh(const MeshRenderer& renderer) {
    Mat4 model = renderer.transform().localToWorld();
    glm::mat3 linear(model);
    float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) return;  // flattened to nothing
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const Material* m = renderer.liveMaterial();
    Color c = m ? m->color : Color{1, 1, 1, 1};
    Color e = m ? m->emission : Color{0, 0, 0, 1};
    glUniformMatrix4fv(lit.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4f(lit.color, c.r, c.g, c.b, c.a);
    glUniform3f(lit.emission, e.r, e.g, e.b);
    glUniform1i(lit.unlit, m && m->unlit ? 1 : 0);
    // Outward faces wind clockwise on screen; a mirroring scale turns them round.
    glFrontFace(det < 0 ? GL_CCW : GL_CW);
    const gl::GpuMesh& g = meshes[static_cast<size_t>(renderer.mesh)];
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    Count(g.indexCount / 3);
}

}  // namespace platform

// Drawing models; see model_pass.h.
#include "platform/render/model_pass.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/render/gl_util.h"
#include "platform/render/light.h"
#include "platform/render/model_renderer.h"

namespace platform {

const std::vector<ModelRenderer*>& ModelDrawer::Renderers() { return ModelRenderer::All(); }

bool ModelDrawer::Visible(const ModelRenderer& r, const View& view) {
    return r.isActiveAndEnabled() && InMask(r.object(), view.mask) && r.meshData();
}

void ModelDrawer::Ensure() {
    if (generation_ == gl::ContextGeneration()) return;
    program_ = gl::ModelProgram{};
    maps_.Forget();
    meshes_.clear();
    generation_ = gl::ContextGeneration();
    program_ = gl::CompileModelProgram();
}

void ModelDrawer::Release() {
    if (generation_ == 0 || generation_ != gl::ContextGeneration()) return;
    glDeleteProgram(program_.id);
    maps_.Release();
    for (auto& [serial, m] : meshes_) gl::ReleaseMesh(m);
    meshes_.clear();
    generation_ = 0;
}

void ModelDrawer::Begin(const View& view, Color ambient) {
    Ensure();
    glUseProgram(program_.id);
    glUniformMatrix4fv(program_.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(program_.cameraPosition, 1, &view.eye[0]);
    SceneLighting lighting = GatherLighting(ambient);
    glUniform3f(program_.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform1i(program_.lightCount, lighting.count);
    glUniform3fv(program_.lightDirection, DirectionalLight::kMaxLights, &lighting.directions[0][0]);
    glUniform3fv(program_.lightRadiance, DirectionalLight::kMaxLights, &lighting.radiance[0][0]);
}

void ModelDrawer::End() {
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
}

int ModelDrawer::DrawOne(const ModelRenderer& renderer, int& triangles) {
    const ModelMesh& mesh = *renderer.meshData();
    const Model& model = *renderer.modelData();
    Mat4 world = renderer.transform().localToWorld();
    glm::mat3 linear(world);
    float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) return 0;
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    glUniformMatrix4fv(program_.model, 1, GL_FALSE, &world[0][0]);
    glUniformMatrix3fv(program_.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glFrontFace(det < 0 ? GL_CCW : GL_CW);

    bool lightmapped = !mesh.lightmap.empty();
    glUniform1i(program_.lightMode, lightmapped ? gl::kLitByLightmap : gl::kLitByLamps);
    glUniform1f(program_.lightmapScale, mesh.lightmapScale);
    glActiveTexture(GL_TEXTURE0 + gl::kLightmapUnit);
    glBindTexture(GL_TEXTURE_2D, maps_.Get(mesh.lightmap, gl::MapKind::Srgb));
    glActiveTexture(GL_TEXTURE0 + gl::kOcclusionUnit);
    glBindTexture(GL_TEXTURE_2D, maps_.Get(mesh.occlusionMap, gl::MapKind::Linear));

    glBindVertexArray(Upload(mesh).vao);
    glActiveTexture(GL_TEXTURE0 + gl::kBaseMapUnit);
    int calls = 0;
    for (const ModelPart& part : mesh.parts) {
        const ModelMaterial& m = model.materials[static_cast<size_t>(part.material)];
        glBindTexture(GL_TEXTURE_2D, maps_.Get(m.baseColorMap, gl::MapKind::Srgb));
        glUniform4f(program_.baseColor, m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a);
        glUniform1f(program_.specular, m.specular);
        glUniform1f(program_.emissive, m.emissive);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(part.firstIndex) * 4));
        triangles += static_cast<int>(part.indexCount / 3);
        ++calls;
    }
    return calls;
}

const gl::GpuMesh& ModelDrawer::Upload(const ModelMesh& mesh) {
    auto it = meshes_.find(mesh.serial);
    if (it != meshes_.end()) return it->second;
    gl::GpuMesh g;
    gl::FillMeshBuffers(g, mesh.vertices.data(), mesh.vertices.size() * sizeof(ModelVertex), mesh.indices);
    auto attribute = [](GLuint index, GLint width, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, width, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(ModelVertex, position));
    attribute(1, 3, offsetof(ModelVertex, normal));
    attribute(2, 2, offsetof(ModelVertex, uv));
    attribute(3, 2, offsetof(ModelVertex, uv2));
    HM_GL_CHECK("model upload");
    return meshes_.emplace(mesh.serial, g).first->second;
}

}  // namespace platform

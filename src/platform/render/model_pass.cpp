// Drawing models; see model_pass.h.
#include "platform/render/model_pass.h"

#include "platform/render/gl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "platform/render/gl_util.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/model_renderer.h"

namespace platform {

// Draws models with one shader program, either as merged batches or one renderer at a time. Update
// runs before the cameras; each pass then goes through Begin, SetLights, the draws and End, and
// the draws rely on the program and lights set before them. DrawBatch and DrawOne set the
// transform and light maps, then share DrawParts, which sets each part's material. The program,
// textures, batches and uploaded meshes belong to one GL context, whose generation is stored;
// Ensure drops them all and compiles the program again when that generation changes.
const std::vector<ModelRenderer*>& ModelDrawer::Renderers() { return ModelRenderer::All(); }

bool ModelDrawer::Visible(const ModelRenderer& r, const View& view) {
    if (!r.isActiveAndEnabled() || !InMask(r.object(), view.mask) || !r.meshData()) return false;
    // The bounds stay in the mesh's own space; the combined matrix takes them straight to clip
    // space for the test.
    return !OutsideView(view.viewProjection * r.transform().localToWorld(), r.meshData()->bounds);
}

void ModelDrawer::Ensure() {
    // Everything below is forgotten, not deleted: the GL names belong to the earlier context, and
    // deleting them now could hit unrelated objects that have the same numbers in the new one.
    if (generation_ == gl::ContextGeneration()) return;
    program_ = gl::ModelProgram{};
    maps_.Forget();
    batches_.Forget();
    meshes_.clear();
    generation_ = gl::ContextGeneration();
    program_ = gl::CompileModelProgram();
}

void ModelDrawer::Update(bool batching) {
    Ensure();
    batches_.Update(Renderers(), batching);
}

void ModelDrawer::SetPackedTextures(bool on) {
    if (on == maps_.usePacked()) return;
    // Textures are deleted only while the context that made them is current; otherwise their names
    // are just dropped.
    if (generation_ != 0 && generation_ == gl::ContextGeneration()) maps_.Release();
    else maps_.Forget();
    maps_.SetUsePacked(on);
}

void ModelDrawer::Release() {
    // Returns early when nothing is held or the context has changed, so the destructor may follow
    // an explicit Release.
    if (generation_ == 0 || generation_ != gl::ContextGeneration()) return;
    glDeleteProgram(program_.id);
    maps_.Release();
    batches_.Release();
    for (auto& [serial, m] : meshes_) gl::ReleaseMesh(m);
    meshes_.clear();
    // Zero marks that nothing is held, so the next Ensure compiles the program again.
    generation_ = 0;
}

void ModelDrawer::Begin(const View& view) {
    Ensure();
    glUseProgram(program_.id);
    glUniformMatrix4fv(program_.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(program_.cameraPosition, 1, &view.eye[0]);
}

void ModelDrawer::SetLights(Color ambient) {
    SceneLighting lighting = GatherLighting(ambient);
    glUniform3f(program_.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform1i(program_.lightCount, lighting.count);
    // Uploads the full fixed-size arrays whatever the number of lights; lightCount tells how many
    // entries count.
    glUniform3fv(program_.lightDirection, DirectionalLight::kMaxLights, &lighting.directions[0][0]);
    glUniform3fv(program_.lightRadiance, DirectionalLight::kMaxLights, &lighting.radiance[0][0]);
}

void ModelDrawer::End() {
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
}

void ModelDrawer::BindLight(const std::string& lightmap, float lightmapScale, const std::string& occlusionMap) {
    glUniform1i(program_.lightMode, lightmap.empty() ? gl::kLitByLamps : gl::kLitByLightmap);
    glUniform1f(program_.lightmapScale, lightmapScale);
    glActiveTexture(GL_TEXTURE0 + gl::kLightmapUnit);
    glBindTexture(GL_TEXTURE_2D, maps_.Get(lightmap, gl::MapKind::Light));
    glActiveTexture(GL_TEXTURE0 + gl::kOcclusionUnit);
    glBindTexture(GL_TEXTURE_2D, maps_.Get(occlusionMap, gl::MapKind::Occlusion));
    // Leaves the base map's unit active, because DrawParts binds each part's colour map without
    // choosing a unit.
    glActiveTexture(GL_TEXTURE0 + gl::kBaseMapUnit);
}

// Colours go to the program linear; a glow material's colours are given as they look.
void ModelDrawer::SetMaterial(const ModelMaterial& m, const Material* glow) {
    Color base = m.baseColor, emission = m.emission;
    float emissive = m.emissive;
    // Parts that do not glow keep their own look even when a glow material is given.
    if (glow && m.glows()) {
        // Approximates display to linear: 0.5 becomes about 0.22. Negative values are raised to 0
        // first, as pow with a fractional exponent would give NaN.
        auto linear = [](float c) { return std::pow(std::max(c, 0.0f), 2.2f); };
        // Alpha stays the model's own, so a glow material never changes how see-through a part is.
        base = {linear(glow->color.r), linear(glow->color.g), linear(glow->color.b), m.baseColor.a};
        emission = {linear(glow->emission.r), linear(glow->emission.g), linear(glow->emission.b), 1};
        emissive = glow->unlit ? 1.0f : 0.0f;
    }
    glUniform4f(program_.baseColor, base.r, base.g, base.b, base.a);
    glUniform3f(program_.emission, emission.r, emission.g, emission.b);
    glUniform1f(program_.emissive, emissive);
    glUniform1f(program_.specular, m.specular);
    // Zero means opaque to the program, so a transparent material with alpha 0 is sent as 0.001 to
    // remain glass.
    glUniform1f(program_.glass, m.transparent ? std::max(m.baseColor.a, 0.001f) : 0.0f);
}

int ModelDrawer::DrawParts(const Model& model, const std::vector<ModelPart>& parts, bool seeThrough,
                           const Material* glow, int& triangles) {
    int calls = 0;
    for (const ModelPart& part : parts) {
        const ModelMaterial& m = model.materials[static_cast<size_t>(part.material)];
        if (m.transparent != seeThrough) continue;
        glBindTexture(GL_TEXTURE_2D, maps_.Get(m.baseColorMap, gl::MapKind::Colour));
        SetMaterial(m, glow);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(part.firstIndex) * 4));
        triangles += static_cast<int>(part.indexCount / 3);
        ++calls;
    }
    return calls;
}

int ModelDrawer::DrawBatch(const ModelBatches::Batch& batch) {
    // Batch vertices are already in world space, so both matrices are identity.
    const Mat4 identity(1);
    const glm::mat3 normalIdentity(1);
    glUniformMatrix4fv(program_.model, 1, GL_FALSE, &identity[0][0]);
    glUniformMatrix3fv(program_.normalMatrix, 1, GL_FALSE, &normalIdentity[0][0]);
    glFrontFace(GL_CW);
    BindLight(batch.lightmap, batch.lightmapScale, "");
    glBindVertexArray(batch.gpu.vao);
    // Needed only for the call; Draw reports the batch's stored triangle count instead.
    int triangles = 0;
    return DrawParts(*batch.model, batch.parts, false, nullptr, triangles);
}

int ModelDrawer::DrawOne(const ModelRenderer& renderer, bool seeThrough, int& triangles) {
    const ModelMesh& mesh = *renderer.meshData();
    Mat4 world = renderer.transform().localToWorld();
    glm::mat3 linear(world);
    float det = glm::determinant(linear);
    // A transform squashed flat has no inverse for the normals. A scale of 0.00001 on each axis
    // gives about 1e-15, so the mesh is skipped.
    if (std::abs(det) < 1e-12f) return 0;
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    glUniformMatrix4fv(program_.model, 1, GL_FALSE, &world[0][0]);
    glUniformMatrix3fv(program_.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    // Mirroring reverses the winding on screen, so the front-face setting is flipped instead of
    // the shared indices, which other renderers may draw unmirrored.
    glFrontFace(det < 0 ? GL_CCW : GL_CW);
    const gl::GpuMesh& gpu = Upload(*renderer.modelData(), mesh);
    if (static_cast<std::uint32_t>(gpu.indexCount) != mesh.indexCount) return 0;  // its triangles are not to be had
    BindLight(mesh.lightmap, mesh.lightmapScale, mesh.occlusionMap);
    glBindVertexArray(gpu.vao);
    return DrawParts(*renderer.modelData(), mesh.parts, seeThrough, renderer.liveGlowMaterial(), triangles);
}

// Uploads a mesh once per context, keyed by serial, so renderers sharing a mesh share its buffers.
// An unreadable mesh is stored as well, with empty geometry, and is not tried on each draw. The
// returned reference survives later insertions, as unordered_map does not move its elements, but
// not a clear.
const gl::GpuMesh& ModelDrawer::Upload(const Model& model, const ModelMesh& mesh) {
    auto it = meshes_.find(mesh.serial);
    if (it != meshes_.end()) return it->second;
    std::shared_ptr<const MeshGeometry> geometry = model.Geometry(mesh);  // let go once uploaded
    gl::GpuMesh g;
    if (gl::FillMeshBuffers(g, geometry->vertices.data(), geometry->vertices.size() * sizeof(ModelVertex),
                            geometry->indices))
        DescribeModelVertex();
    HM_GL_CHECK("model upload");
    return meshes_.emplace(mesh.serial, g).first->second;
}

}  // namespace platform

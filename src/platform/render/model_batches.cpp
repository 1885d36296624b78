// Static batches of models; see model_batches.h.
#include "platform/render/model_batches.h"

#include "platform/render/gl.h"
#include "platform/render/gl_util.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <tuple>

#include "platform/render/model_renderer.h"

namespace platform {

namespace {

// Merges the lightmapped meshes of active renderers into shared world-space buffers. Update
// gathers this frame's members with their matrices and calls Build only when that list differs
// from the last one. Build sorts the members into groups, sizes and allocates each group's buffers
// from the part counts, then fills them mesh by mesh. Holds answers from the same member list, so
// a renderer's opaque parts are not drawn a second time on their own. The batches own GPU buffers,
// which Release frees and Forget merely drops.
bool Batchable(const ModelRenderer& r) {
    const ModelMesh* mesh = r.isActiveAndEnabled() ? r.meshData() : nullptr;
    return mesh && !mesh->lightmap.empty() && !r.glowMaterial;
}

}  // namespace

void DescribeModelVertex() {
    constexpr int kStride = sizeof(ModelVertex);
    gl::FloatAttribute(0, 3, kStride, offsetof(ModelVertex, position));
    gl::FloatAttribute(1, 3, kStride, offsetof(ModelVertex, normal));
    gl::FloatAttribute(2, 2, kStride, offsetof(ModelVertex, uv));
    gl::FloatAttribute(3, 2, kStride, offsetof(ModelVertex, uv2));
}

void ModelBatches::Update(const std::vector<ModelRenderer*>& renderers, bool enabled) {
    next_.clear();
    if (enabled)
        for (const ModelRenderer* r : renderers)
            if (Batchable(*r)) next_.push_back({r, r->transform().localToWorld()});
    // Compares renderers, matrices and order exactly, so a still scene costs one pass over the
    // list and any movement, however small, causes a build.
    if (next_ == members_) return;
    // Swapping rather than copying keeps the storage of both lists for the next frames.
    members_.swap(next_);
    Build();
}

bool ModelBatches::Holds(const ModelRenderer& renderer) const {
    for (const Member& m : members_)
        if (m.renderer == &renderer) return true;
    return false;
}

void ModelBatches::Build() {
    for (Batch& b : batches_) gl::ReleaseMesh(b.gpu);
    batches_.clear();
    if (members_.empty()) return;
    // Counts only builds that have members; emptying the batches leaves it unchanged.
    ++builds_;
    // Members of one batch: same layer, file and lightmap.
    std::vector<const Member*> order;
    for (const Member& m : members_) order.push_back(&m);
    // The model is compared by address. That is enough to bring equal keys together, which is all
    // the grouping loop below needs; the order among different models means nothing.
    auto key = [](const Member* m) {
        const ModelRenderer& r = *m->renderer;
        return std::make_tuple(r.object().layer, r.modelData(), r.meshData()->lightmap);
    };
    std::stable_sort(order.begin(), order.end(), [&](const Member* a, const Member* b) { return key(a) < key(b); });
    for (size_t start = 0; start < order.size();) {
        size_t end = start;
        while (end < order.size() && key(order[end]) == key(order[start])) ++end;
        const ModelRenderer& first = *order[start]->renderer;
        Batch batch;
        batch.layer = first.object().layer;
        batch.model = first.modelData();
        batch.lightmap = first.meshData()->lightmap;
        batch.lightmapScale = first.meshData()->lightmapScale;
        // Room for the whole batch first, from the parts' counts, one run of triangles a
        // material; then member by member, each mesh's triangles read, moved into world space,
        // written into the buffers and let go before the next is read.
        const std::vector<ModelMaterial>& materials = batch.model->materials;
        auto merged = [&](const ModelPart& p) { return !materials[static_cast<size_t>(p.material)].transparent; };
        // Used twice: first it adds up each material's index count, then the loop over materials
        // turns it into the write position in the shared index buffer.
        std::vector<std::uint32_t> next(materials.size());  // where each material's next index goes
        std::uint32_t vertexCount = 0, indexCount = 0;
        for (size_t i = start; i < end; ++i)
            for (const ModelPart& p : order[i]->renderer->meshData()->parts)
                if (merged(p)) {
                    vertexCount += p.vertexCount;
                    next[static_cast<size_t>(p.material)] += p.indexCount;
                }
        // Turns counts into starting places. Counts of 30, 0 and 12 give starts 0, 30 and 30, two
        // parts (0 to 29 and 30 to 41) and a total of 42; a material with no triangles gets no
        // part, and so no draw call.
        for (size_t m = 0; m < materials.size(); ++m) {
            std::uint32_t count = next[m];
            next[m] = indexCount;
            if (count > 0) batch.parts.push_back({indexCount, count, static_cast<int>(m)});
            indexCount += count;
        }
        if (gl::FillMeshBuffers(batch.gpu, nullptr, vertexCount * sizeof(ModelVertex), nullptr, indexCount))
            DescribeModelVertex();
        std::vector<ModelVertex> vertices;  // one part's at a time
        std::vector<std::uint32_t> indices;
        std::uint32_t nextVertex = 0;
        for (size_t i = start; i < end; ++i) {
            const ModelMesh& mesh = *order[i]->renderer->meshData();
            std::shared_ptr<const MeshGeometry> geometry = batch.model->Geometry(mesh);
            bool had = geometry->indices.size() == mesh.indexCount;  // else its room is left as nothing
            const Mat4& world = order[i]->world;
            // The inverse transpose keeps normals at right angles to their surfaces under uneven
            // scale: with x scaled by 2, a normal's x is halved, not doubled. Normalizing
            // afterwards restores unit length.
            glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
            // A negative determinant means the transform mirrors the mesh, which reverses how its
            // triangles wind.
            bool mirrored = glm::determinant(glm::mat3(world)) < 0;
            for (const ModelPart& p : mesh.parts) {
                if (!merged(p)) continue;  // drawn farthest first
                vertices.clear();
                indices.assign(p.indexCount, nextVertex);  // a mesh not to be had: triangles of no size
                for (std::uint32_t v = 0; had && v < p.vertexCount; ++v) {
                    ModelVertex out = geometry->vertices[p.firstVertex + v];
                    out.position = Vec3(world * Vec4(out.position, 1));
                    out.normal = glm::normalize(normalMatrix * out.normal);
                    vertices.push_back(out);
                }
                for (std::uint32_t k = 0; had && k < p.indexCount; k += 3) {
                    const std::uint32_t* t = &geometry->indices[p.firstIndex + k];
                    std::uint32_t a = t[0], b = t[1], c = t[2];
                    // The whole batch is drawn with one front-face setting, so mirrored triangles
                    // are turned back here; otherwise their visible sides would be culled.
                    if (mirrored) std::swap(b, c);
                    // Indices count from the mesh's first vertex, but only this part's vertices
                    // were copied, to nextVertex onwards. With firstVertex 100 and nextVertex 40,
                    // index 103 becomes 43.
                    indices[k] = nextVertex + a - p.firstVertex;
                    indices[k + 1] = nextVertex + b - p.firstVertex;
                    indices[k + 2] = nextVertex + c - p.firstVertex;
                }
                std::uint32_t& at = next[static_cast<size_t>(p.material)];
                // glBufferSubData writes to whatever is bound, so the batch's vertex array and
                // vertex buffer must stay bound until the last member is written.
                glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(nextVertex * sizeof(ModelVertex)),
                                static_cast<GLsizeiptr>(vertices.size() * sizeof(ModelVertex)), vertices.data());
                glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(at * sizeof(std::uint32_t)),
                                static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data());
                at += p.indexCount;
                // Moves on by the full vertex count even when the mesh could not be read, so later
                // parts keep to the room counted for them.
                nextVertex += p.vertexCount;
            }
        }
        glBindVertexArray(0);
        HM_GL_CHECK("model batch");
        batch.triangles = static_cast<int>(indexCount / 3);
        batches_.push_back(std::move(batch));
        start = end;
    }
}

// Needs the context the buffers were made in to be current, since it deletes GL objects.
void ModelBatches::Release() {
    for (Batch& b : batches_) gl::ReleaseMesh(b.gpu);
    Forget();
}

// Makes no GL calls, so it suits a context that is already gone. Clearing the members makes the
// next Update see a difference and build again if anything can be batched.
void ModelBatches::Forget() {
    batches_.clear();
    members_.clear();
}

}  // namespace platform

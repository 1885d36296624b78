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
    if (next_ == members_) return;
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
    ++builds_;
    // Members of one batch: same layer, file and lightmap.
    std::vector<const Member*> order;
    for (const Member& m : members_) order.push_back(&m);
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
        // Member by member, each mesh's triangles read, merged and let go before the next is
        // read; the triangles of each material gathered apart, in member order, then one run a
        // material.
        const std::vector<ModelMaterial>& materials = batch.model->materials;
        std::vector<ModelVertex> vertices;
        std::vector<std::vector<std::uint32_t>> byMaterial(materials.size());
        size_t vertexCount = 0, indexCount = 0;  // room for all at once: no slack left behind by growing
        std::vector<size_t> materialCounts(materials.size());
        for (size_t i = start; i < end; ++i) {
            const ModelMesh& mesh = *order[i]->renderer->meshData();
            vertexCount += mesh.vertexCount;
            for (const ModelPart& p : mesh.parts) materialCounts[static_cast<size_t>(p.material)] += p.indexCount;
        }
        vertices.reserve(vertexCount);
        for (size_t m = 0; m < materials.size(); ++m) {
            if (!materials[m].transparent) indexCount += materialCounts[m];
            byMaterial[m].reserve(materials[m].transparent ? 0 : materialCounts[m]);
        }
        for (size_t i = start; i < end; ++i) {
            const ModelMesh& mesh = *order[i]->renderer->meshData();
            std::shared_ptr<const MeshGeometry> geometry = batch.model->Geometry(mesh);
            if (geometry->indices.size() != mesh.indexCount) continue;  // not to be had: left out
            const std::vector<std::uint32_t>& from = geometry->indices;
            const Mat4& world = order[i]->world;
            glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
            bool mirrored = glm::determinant(glm::mat3(world)) < 0;
            for (const ModelPart& p : mesh.parts) {
                if (materials[static_cast<size_t>(p.material)].transparent) continue;  // drawn farthest first
                auto base = static_cast<std::uint32_t>(vertices.size());
                std::uint32_t lo = UINT32_MAX, hi = 0;
                for (std::uint32_t k = p.firstIndex; k < p.firstIndex + p.indexCount; ++k) {
                    lo = std::min(lo, from[k]);
                    hi = std::max(hi, from[k]);
                }
                for (std::uint32_t v = lo; v <= hi; ++v) {
                    ModelVertex out = geometry->vertices[v];
                    out.position = Vec3(world * Vec4(out.position, 1));
                    out.normal = glm::normalize(normalMatrix * out.normal);
                    vertices.push_back(out);
                }
                std::vector<std::uint32_t>& to = byMaterial[static_cast<size_t>(p.material)];
                for (std::uint32_t k = p.firstIndex; k < p.firstIndex + p.indexCount; k += 3) {
                    std::uint32_t a = from[k], b = from[k + 1], c = from[k + 2];
                    if (mirrored) std::swap(b, c);
                    for (std::uint32_t v : {a, b, c}) to.push_back(base + v - lo);
                }
            }
        }
        std::vector<std::uint32_t> indices;
        indices.reserve(indexCount);
        for (size_t material = 0; material < byMaterial.size(); ++material) {
            if (byMaterial[material].empty()) continue;
            ModelPart part;
            part.material = static_cast<int>(material);
            part.firstIndex = static_cast<std::uint32_t>(indices.size());
            part.indexCount = static_cast<std::uint32_t>(byMaterial[material].size());
            indices.insert(indices.end(), byMaterial[material].begin(), byMaterial[material].end());
            std::vector<std::uint32_t>().swap(byMaterial[material]);
            batch.parts.push_back(part);
        }
        if (gl::FillMeshBuffers(batch.gpu, vertices.data(), vertices.size() * sizeof(ModelVertex), indices))
            DescribeModelVertex();
        glBindVertexArray(0);
        batch.triangles = static_cast<int>(indices.size() / 3);
        batches_.push_back(std::move(batch));
        start = end;
    }
}

void ModelBatches::Release() {
    for (Batch& b : batches_) gl::ReleaseMesh(b.gpu);
    Forget();
}

void ModelBatches::Forget() {
    batches_.clear();
    members_.clear();
}

}  // namespace platform

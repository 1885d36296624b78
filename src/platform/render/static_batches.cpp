// Static batches; see static_batches.h.
#include "platform/render/static_batches.h"

#include "platform/render/gl.h"
#include "platform/render/gl_util.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_buffer.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

constexpr int kStillFramesToBatch = 1;
constexpr GLuint kSlotAttribute = 3;

// Build inverts the linear part for the normals, which a flattened mesh does not allow. A uniform
// scale of 0.001 gives 1e-9 and passes; a zero on one axis gives 0 and does not.
bool Flattened(const Mat4& world) { return std::abs(glm::determinant(glm::mat3(world))) < 1e-12f; }

}  // namespace

// Gathers the membership wanted this frame into the `next` lists from scratch, then rebuilds only
// the batches where it differs from what was built. Tracks go by roster position, so removing a
// renderer shifts those after it and they start counting again.
void StaticBatches::Update(const std::vector<MeshRenderer*>& renderers, bool enabled) {
    for (Batch& b : batches_) {
        b.next.clear();
        b.nextMaterials.clear();
    }
    if (tracks_.size() < renderers.size()) tracks_.resize(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer* r = renderers[i];
        Track& track = tracks_[i];
        Mat4 world = r->transform().localToWorld();
        // A renderer first seen in one frame starts at 0, reaches 1 in the next if its matrix is
        // exactly equal, and is batched in that same frame.
        if (track.renderer != r || track.world != world) {
            track = {r, world, 0, false};
        } else if (track.stillFrames < kStillFramesToBatch) {
            ++track.stillFrames;
        }
        const Material* m = r->liveMaterial();
        // Stillness is counted even while batching is disabled, so meshes that kept still join at
        // once when it is enabled again.
        track.batched = enabled && track.stillFrames >= kStillFramesToBatch && r->isActiveAndEnabled() &&
                        !(m && m->transparent()) && !Flattened(world);
        if (track.batched) BatchFor(m, r->object().layer).next.push_back({r, r->mesh, m, world});
    }
    // Positions past the roster's end are reset so that Holds answers false for them and no old
    // renderer pointer stays.
    for (size_t i = renderers.size(); i < tracks_.size(); ++i) tracks_[i] = Track{};
    for (Batch& b : batches_) {
        // The comparison includes order, and materials compare by pointer, so a changed colour
        // alone causes no rebuild.
        if (b.next == b.members && b.nextMaterials == b.materials) continue;
        std::swap(b.members, b.next);
        std::swap(b.materials, b.nextMaterials);
        Build(b);
    }
}

StaticBatches::Batch& StaticBatches::BatchFor(const Material* material, int layer) {
    Batch* room = nullptr;
    for (Batch& b : batches_) {
        if (b.layer != layer) continue;
        // Every batch of the layer is searched for the material before the room found earlier is
        // used, since a later batch may already have a slot for it.
        if (std::find(b.nextMaterials.begin(), b.nextMaterials.end(), material) != b.nextMaterials.end()) return b;
        if (!room && static_cast<int>(b.nextMaterials.size()) < gl::kObjectsPerBlock) room = &b;
    }
    if (!room) {
        batches_.emplace_back();
        room = &batches_.back();
        room->layer = layer;
    }
    room->nextMaterials.push_back(material);
    return *room;
}

// Every member's mesh moved into world space: positions by the transform, normals by its
// normal matrix (not renormalised, as the shader would leave them).
void StaticBatches::Build(Batch& batch) {
    ++builds_;
    vertices_.clear();
    indices_.clear();
    for (const Member& member : batch.members) {
        const MeshData& mesh = BuiltinMesh(member.mesh);
        glm::mat3 linear(member.world);
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // halves a normal's x.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        bool mirrored = glm::determinant(linear) < 0;
        auto slot = static_cast<float>(
            std::find(batch.materials.begin(), batch.materials.end(), member.material) - batch.materials.begin());
        // Indices count from each mesh's own first vertex; after 24 merged vertices, index 5
        // becomes 29.
        auto base = static_cast<std::uint32_t>(vertices_.size());
        for (const MeshVertex& v : mesh.vertices)
            vertices_.push_back({{Vec3(member.world * Vec4(v.position, 1)), normalMatrix * v.normal, v.uv}, slot});
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            // Mirroring reverses the winding, so (0, 1, 2) is stored as (0, 2, 1).
            if (mirrored) std::swap(b, c);
            indices_.insert(indices_.end(), {base + a, base + b, base + c});
        }
    }
    batch.triangles = static_cast<int>(indices_.size() / 3);
    // An emptied batch keeps its old buffers, and its triangle count of 0 shows that nothing is
    // left in it.
    if (!batch.members.empty()) Upload(batch.gpu);
}

void StaticBatches::Upload(gl::GpuMesh& m) {
    if (gl::FillMeshBuffers(m, vertices_.data(), vertices_.size() * sizeof(Vertex), indices_)) {
        constexpr int kStride = sizeof(Vertex);
        gl::FloatAttribute(0, 3, kStride, offsetof(Vertex, mesh) + offsetof(MeshVertex, position));
        gl::FloatAttribute(1, 3, kStride, offsetof(Vertex, mesh) + offsetof(MeshVertex, normal));
        gl::FloatAttribute(kSlotAttribute, 1, kStride, offsetof(Vertex, slot));
    }
    glBindVertexArray(0);
}

void StaticBatches::Release() {
    for (Batch& b : batches_)
        if (b.gpu.vao) gl::ReleaseMesh(b.gpu);
    Forget();
}

// Makes no GL calls, so it works without a context. With the tracks gone too, each mesh must prove
// itself still again before it is batched.
void StaticBatches::Forget() {
    batches_.clear();
    tracks_.clear();
}

}  // namespace platform

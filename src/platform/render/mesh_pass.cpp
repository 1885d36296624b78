// The opaque meshes of one camera. Still ones are drawn by their static batches (one entry a
// material slot); the others are grouped by mesh and facing and drawn instanced, a block of
// entries a call.
#include "platform/render/gl.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer_impl.h"

namespace platform {

namespace {

constexpr int kFacings = 2;  // as built, mirrored

int BucketOf(MeshKind mesh, bool mirrored) { return static_cast<int>(mesh) * kFacings + (mirrored ? 1 : 0); }

void SetMaterial(gl::ObjectData& entry, const Material* m) {
    Color c = m ? m->color : Color{1, 1, 1, 1};
    Color e = m ? m->emission : Color{0, 0, 0, 1};
    entry.color = Vec4(c.r, c.g, c.b, c.a);
    entry.emission = Vec4(e.r, e.g, e.b, m && m->unlit ? 1.0f : 0.0f);
}

}  // namespace

// False for a mesh flattened to nothing, which is not drawn.
bool Renderer::Impl::EntryOf(const MeshRenderer& renderer, gl::ObjectData& entry, bool& mirrored) {
    Mat4 model = renderer.transform().localToWorld();
    glm::mat3 linear(model);
    float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) return false;
    entry.model = model;
    entry.normalMatrix = Mat4(glm::transpose(glm::inverse(linear)));
    SetMaterial(entry, renderer.liveMaterial());
    mirrored = det < 0;
    return true;
}

// Opaque meshes into `draws`, transparent ones into the pass's transparent list.
void Renderer::Impl::QueueMeshes(const View& view, bool useBatches) {
    opaque.clear();
    draws.clear();
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::All();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer* r = renderers[i];
        if (!r->isActiveAndEnabled() || !InMask(r->object(), view.mask)) continue;
        if (useBatches && batches.Holds(i)) continue;
        const Material* m = r->liveMaterial();
        if (m && m->transparent()) {
            transparent.push_back({view.DepthOf(r->transform().position()), r, nullptr, nullptr});
            continue;
        }
        OpaqueEntry e;
        bool mirrored = false;
        if (!EntryOf(*r, e.data, mirrored)) continue;
        e.bucket = BucketOf(r->mesh, mirrored);
        opaque.push_back(e);
    }
    if (useBatches) QueueBatches(view);
    QueueOpaque();
}

void Renderer::Impl::DrawQueuedMeshes() {
    for (const MeshDraw& d : draws) DrawInstances(*d.mesh, d.first, d.count, d.mirrored);
}

void Renderer::Impl::QueueBatches(const View& view) {
    for (const StaticBatches::Batch& b : batches.batches()) {
        if (b.members.empty() || !InLayerMask(b.layer, view.mask)) continue;
        size_t first = objects.Reserve(static_cast<int>(b.materials.size()));
        for (size_t slot = 0; slot < b.materials.size(); ++slot) SetMaterial(objects.at(first + slot), b.materials[slot]);
        draws.push_back({&b.gpu, first, 1, false});
    }
}

// Entries of one bucket lie side by side, a block at most for each draw.
void Renderer::Impl::QueueOpaque() {
    std::array<int, kMeshKinds * kFacings> left{};
    for (const OpaqueEntry& e : opaque) ++left[static_cast<size_t>(e.bucket)];
    for (int bucket = 0; bucket < kMeshKinds * kFacings; ++bucket) {
        const gl::GpuMesh& mesh = meshes[static_cast<size_t>(bucket / kFacings)];
        bool mirrored = bucket % kFacings == 1;
        int& remaining = left[static_cast<size_t>(bucket)];
        size_t first = 0;
        int count = 0, size = 0;
        for (const OpaqueEntry& e : opaque) {
            if (e.bucket != bucket) continue;
            if (count == size) {
                if (count > 0) draws.push_back({&mesh, first, count, mirrored});
                size = std::min(remaining, gl::kObjectsPerBlock);
                first = objects.Reserve(size);
                count = 0;
            }
            objects.at(first + static_cast<size_t>(count)) = e.data;
            ++count;
            --remaining;
        }
        if (count > 0) draws.push_back({&mesh, first, count, mirrored});
    }
}

// Outward faces wind clockwise on screen; a mirroring scale turns them round.
void Renderer::Impl::DrawInstances(const gl::GpuMesh& mesh, size_t first, int count, bool mirrored) {
    objects.Bind(first);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    Count(mesh.indexCount / 3 * count);
}

}  // namespace platform

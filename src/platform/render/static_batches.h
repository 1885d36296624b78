// Static batching: opaque meshes that stay where they are, merged per layer into one buffer in
// world space, so that a whole still room costs a draw or two. Each vertex carries its
// material's slot in the batch (up to kObjectsPerBlock materials a batch), and the draw binds
// the slots' entries, so a material's colour still changes from one frame to the next. A mesh
// counts as still once its world transform is the same as the frame before; a batch is built
// again whenever one of its meshes moves, changes mesh or material, is hidden or shown, or a
// still mesh joins it. Mirrored meshes have their triangles turned round in the merge, so
// every batch winds the same way.
#pragma once

#include <vector>

#include <cstdint>

#include "platform/render/gpu_mesh.h"
#include "platform/math/math.h"

namespace platform {

class Material;
class MeshRenderer;

class StaticBatches {
public:
    struct Member {
        const MeshRenderer* renderer = nullptr;
        MeshKind mesh = MeshKind::Box;
        const Material* material = nullptr;  // live, or null for plain white
        Mat4 world{1};
        bool operator==(const Member& other) const {
            return renderer == other.renderer && mesh == other.mesh && material == other.material &&
                   world == other.world;
        }
    };
    struct Batch {
        int layer = 0;
        std::vector<const Material*> materials, nextMaterials;  // by slot
        std::vector<Member> members, next;
        gl::GpuMesh gpu;  // position, normal, uv, then the slot at attribute 3
        int triangles = 0;
    };

    // Once a frame, before any camera draws, with the renderers' roster. With `enabled` false
    // every batch empties and nothing is held.
    void Update(const std::vector<MeshRenderer*>& renderers, bool enabled);
    // Whether the renderer at this index of the roster is drawn by a batch this frame.
    bool Holds(size_t rosterIndex) const { return rosterIndex < tracks_.size() && tracks_[rosterIndex].batched; }
    const std::vector<Batch>& batches() const { return batches_; }
    // Batches built since start (for tests and the stats overlay).
    int builds() const { return builds_; }

    // Frees the GL names (under the context that made them), or forgets them (context gone).
    void Release();
    void Forget();

private:
    // What the batcher knows of one roster entry from the frames before.
    struct Track {
        const MeshRenderer* renderer = nullptr;
        Mat4 world{1};
        int stillFrames = 0;
        bool batched = false;
    };
    // The batch of that layer with the material among its slots, or room for it.
    Batch& BatchFor(const Material* material, int layer);
    void Build(Batch& batch);

    std::vector<Track> tracks_;
    std::vector<Batch> batches_;
    struct Vertex {
        MeshVertex mesh;
        float slot = 0;
    };
    void Upload(gl::GpuMesh& gpu);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int builds_ = 0;
};

}  // namespace platform

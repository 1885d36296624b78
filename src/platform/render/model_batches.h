// Static batching of models: every lightmapped mesh (one that never moves) of a model file
// on one layer is merged, in world space, into one buffer with one run of triangles per
// material, so a whole still room costs a draw per material. The batch is built again when
// one of its meshes is hidden or shown, moves after all, or a new one appears; mirrored
// meshes have their triangles turned round in the merge. A build reads its meshes' triangles
// from the model file one mesh at a time and writes each straight into the batch's buffers,
// so the CPU holds no more than one mesh at once. Meshes lit at run time are never
// batched: they move. Nor are meshes restyled by a glow material (each has its own), and
// see-through parts are left out: they are drawn one by one, farthest first.
#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/model.h"

namespace platform {

class ModelRenderer;

// Attributes 0-3 of the bound vertex array as ModelVertex: position, normal, uv, uv2.
void DescribeModelVertex();

class ModelBatches {
public:
    struct Batch {
        int layer = 0;
        const Model* model = nullptr;
        std::string lightmap;
        float lightmapScale = 1;
        std::vector<ModelPart> parts;  // one per material, in material order
        gl::GpuMesh gpu;               // ModelVertex layout
        int triangles = 0;
    };

    // Once a frame, before any camera draws. With `enabled` false every batch empties.
    void Update(const std::vector<ModelRenderer*>& renderers, bool enabled);
    // Whether a renderer is drawn by a batch this frame.
    bool Holds(const ModelRenderer& renderer) const;
    const std::vector<Batch>& batches() const { return batches_; }
    int builds() const { return builds_; }

    void Release();
    void Forget();

private:
    struct Member {
        const ModelRenderer* renderer = nullptr;
        Mat4 world{1};
        bool operator==(const Member& o) const { return renderer == o.renderer && world == o.world; }
    };
    void Build();

    std::vector<Member> members_, next_;
    std::vector<Batch> batches_;
    int builds_ = 0;
};

}  // namespace platform

// The models in one camera's pass: every active ModelRenderer the camera sees, each part of
// its mesh drawn with its material's maps. See-through parts are handed back to the caller,
// which draws them among its other transparent things, farthest first. Keeps the GPU copies
// of meshes and the map textures for the context they were made in, and makes them again
// under a new one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>
#include <unordered_map>

#include "platform/math/math.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/map_textures.h"
#include "platform/render/model_batches.h"
#include "platform/render/model_program.h"
#include "platform/render/model_renderer.h"
#include "platform/render/view.h"

namespace platform {

struct ModelMesh;
struct ModelMaterial;
class Material;
class ModelRenderer;

class ModelDrawer {
public:
    ~ModelDrawer() { Release(); }

    // Once a frame, before any camera draws: builds the static batches again if they changed
    // (with `batching` false there are none).
    void Update(bool batching);
    // Draws the opaque parts with depth test and culling as the caller set them; leaves the
    // program unbound. Photos pass `useBatches` false (batches hold the frame's state).
    // Reports the draw calls and triangles it issued through `count(calls, triangles)`.
    template <class Count> void Draw(const View& view, Color ambient, bool useBatches, Count&& count) {
        Begin(view);
        SetLights(ambient);
        if (useBatches)
            for (const ModelBatches::Batch& b : batches_.batches())
                if (InLayerMask(b.layer, view.mask)) count(DrawBatch(b), b.triangles);
        for (const ModelRenderer* r : Renderers())
            if (Visible(*r, view) && !(useBatches && batches_.Holds(*r))) {
                int triangles = 0;
                int calls = DrawOne(*r, false, triangles);
                count(calls, triangles);
            }
        End();
    }
    // Each renderer the view sees whose mesh has see-through parts, for the transparent pass.
    template <class Fn> static void ForEachSeeThrough(const View& view, Fn&& fn) {
        for (const ModelRenderer* r : Renderers())
            if (Visible(*r, view) && r->meshData()->seeThrough) fn(*r);
    }
    // The see-through parts of one renderer's mesh, blended over what is drawn already: the
    // caller sets blending and turns depth writes off. Leaves the program unbound.
    template <class Count> void DrawSeeThrough(const View& view, Color ambient, const ModelRenderer& r, Count&& count) {
        Begin(view);
        SetLights(ambient);
        int triangles = 0;
        int calls = DrawOne(r, true, triangles);
        count(calls, triangles);
        End();
    }
    // Frees what the current context holds.
    void Release();
    // Bytes the model textures take on the GPU.
    std::size_t textureBytes() const { return maps_.bytes(); }
    // Whether maps come from their packed forms where the build made them (see MapTextures);
    // a change frees the maps loaded so far, which load again as needed.
    void SetPackedTextures(bool on);

private:
    static const std::vector<ModelRenderer*>& Renderers();
    static bool Visible(const ModelRenderer& r, const View& view);
    void Ensure();
    void Begin(const View& view);
    void SetLights(Color ambient);
    static bool InLayerMask(int layer, int mask) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
    int DrawBatch(const ModelBatches::Batch& batch);
    // The mesh's light (lightmap or lamps) and its maps on their units.
    void BindLight(const std::string& lightmap, float lightmapScale, const std::string& occlusionMap);
    // The parts that are (or are not) see-through, in their materials; glowing parts in the
    // glow material's look where one is given.
    int DrawParts(const Model& model, const std::vector<ModelPart>& parts, bool seeThrough, const Material* glow,
                  int& triangles);
    void SetMaterial(const ModelMaterial& m, const Material* glow);
    void End();
    int DrawOne(const ModelRenderer& renderer, bool seeThrough, int& triangles);
    const gl::GpuMesh& Upload(const Model& model, const ModelMesh& mesh);

    unsigned generation_ = 0;
    gl::ModelProgram program_;
    gl::MapTextures maps_;
    ModelBatches batches_;
    std::unordered_map<unsigned, gl::GpuMesh> meshes_;  // by ModelMesh::serial
};

}  // namespace platform

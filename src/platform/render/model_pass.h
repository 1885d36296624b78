// The models in one camera's pass: every active ModelRenderer the camera sees, each part of
// its mesh drawn with its material's maps. Keeps the GPU copies of meshes and the map
// textures for the context they were made in, and makes them again under a new one.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "platform/math/math.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/map_textures.h"
#include "platform/render/model_program.h"
#include "platform/render/view.h"

namespace platform {

struct ModelMesh;
class ModelRenderer;

class ModelDrawer {
public:
    ~ModelDrawer() { Release(); }

    // Draws with depth test and culling as the caller set them; leaves the program unbound.
    // Returns the draw calls and triangles it issued through `count`.
    template <class Count> void Draw(const View& view, Color ambient, Count&& count) {
        Begin(view, ambient);
        for (const ModelRenderer* r : Renderers())
            if (Visible(*r, view)) {
                int triangles = 0;
                int calls = DrawOne(*r, triangles);
                count(calls, triangles);
            }
        End();
    }
    // Frees what the current context holds.
    void Release();
    // Bytes the model textures take on the GPU.
    std::size_t textureBytes() const { return maps_.bytes(); }

private:
    static const std::vector<ModelRenderer*>& Renderers();
    static bool Visible(const ModelRenderer& r, const View& view);
    void Ensure();
    void Begin(const View& view, Color ambient);
    void End();
    int DrawOne(const ModelRenderer& renderer, int& triangles);
    const gl::GpuMesh& Upload(const ModelMesh& mesh);

    unsigned generation_ = 0;
    gl::ModelProgram program_;
    gl::MapTextures maps_;
    std::unordered_map<unsigned, gl::GpuMesh> meshes_;  // by ModelMesh::serial
};

}  // namespace platform

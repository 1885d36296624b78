// The renderer's insides, shared by its passes (one file each) and nobody else. GL objects
// belong to one context generation: when the window's context goes, they are forgotten (never
// deleted through a dead context) and made again under the next one.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/render/gpu_mesh.h"
#include "platform/render/programs.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace platform {

class MeshRenderer;
class SpriteRenderer;
class ParticleEmitter;
struct Particle;

constexpr int kMeshKinds = 5;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

// Something drawn in the transparent pass, and how far along the view it is.
struct TransparentItem {
    float depth = 0;
    const MeshRenderer* mesh = nullptr;
    const SpriteRenderer* sprite = nullptr;
    const ParticleEmitter* emitter = nullptr;
};

struct Renderer::Impl {
    unsigned generation = 0;
    gl::LitProgram lit;
    gl::BillboardProgram billboard;
    std::array<gl::GpuMesh, kMeshKinds> meshes{};
    unsigned batchVao = 0, batchVbo = 0;
    std::vector<BatchVertex> batch;
    gl::Target screen;
    bool hasFrame = false;

    // Lists a frame fills, kept so that their room is reused frame after frame.
    std::vector<Camera*> cameras;
    std::vector<TransparentItem> transparent;
    std::vector<const Particle*> particleOrder;

    std::function<void()> uiDrawer;
    RenderStats stats;
    Color ambient{0.2f, 0.2f, 0.22f, 1};

    ~Impl() { ReleaseResources(); }

    // --- GL objects (renderer.cpp) ---
    void EnsureResources();
    void ReleaseResources();
    void UploadMeshes();

    // --- the frame (frame.cpp) ---
    void DrawFrame();
    void DrawUi(int width, int height);
    void Present();

    // --- one camera (camera_pass.cpp, mesh_pass.cpp) ---
    void DrawCamera(const Camera& camera, bool overlay);
    void SetLighting(const View& view);
    void DrawMesh(const MeshRenderer& renderer);

    // --- transparent things (transparent_pass.cpp) ---
    void CreateBatch();
    void DrawTransparent(const View& view);
    void DrawSprite(const SpriteRenderer& renderer);
    void DrawParticles(const ParticleEmitter& emitter, const View& view);
    void FlushBatch(unsigned texture, bool round);

    void Count(int triangles) {
        stats.drawCalls += 1;
        stats.triangles += triangles;
    }
};

}  // namespace platform

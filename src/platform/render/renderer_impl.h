// The renderer's insides, shared by its passes (one file each) and nobody else. GL objects
// belong to one context generation: when the window's context goes, they are forgotten (never
// deleted through a dead context) and made again under the next one.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/render/gpu_mesh.h"
#include "platform/render/model_pass.h"
#include "platform/render/object_buffer.h"
#include "platform/render/picture_units.h"
#include "platform/render/programs.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/render/static_batches.h"
#include "platform/render/view.h"

namespace platform {

class MeshRenderer;
class ModelRenderer;
class SpriteRenderer;
class ParticleEmitter;
struct Particle;

constexpr int kMeshKinds = 5;

// A corner of a sprite or particle quad. `slot` is the texture unit of the draw's picture,
// or kRoundSlot for a particle's soft disc, which has none.
struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    float slot = 0;
};
constexpr float kRoundSlot = -1;

// Something drawn in the transparent pass, and how far along the view it is. A model stands
// for the see-through parts of its mesh.
struct TransparentItem {
    float depth = 0;
    const MeshRenderer* mesh = nullptr;
    const SpriteRenderer* sprite = nullptr;
    const ParticleEmitter* emitter = nullptr;
    const ModelRenderer* model = nullptr;
};

// One draw of the transparent pass, in the pass's order: either transparent meshes of one
// kind and facing, side by side in the object buffer and drawn instanced, or quads of sprites
// and particles, a run of the pass's vertices showing up to gl::kPictureUnits pictures.
struct TransparentDraw {
    const gl::GpuMesh* mesh = nullptr;  // null for quads
    bool mirrored = false;
    size_t first = 0;  // the first object entry, or the first vertex
    int count = 0;     // entries, or vertices
    std::array<unsigned, gl::kPictureUnits> textures{};
    int textureCount = 0;
    const ModelRenderer* model = nullptr;  // the see-through parts of one model, drawn alone

    bool quads() const { return !mesh && !model; }
};

// An opaque mesh drawn one by one (not batched): its bucket (mesh and facing) and entry.
struct OpaqueEntry {
    int bucket = 0;
    gl::ObjectData data;
};

// One instanced draw of a camera pass.
struct MeshDraw {
    const gl::GpuMesh* mesh = nullptr;
    size_t first = 0;
    int count = 0;
    bool mirrored = false;
};

struct Renderer::Impl {
    unsigned generation = 0;
    gl::LitProgram lit;
    gl::BillboardProgram billboard;  // made at the first sprite or particle drawn
    gl::PresentProgram present;  // made at the first frame that needs it
    ModelDrawer models;
    std::array<gl::GpuMesh, kMeshKinds> meshes{};
    gl::ObjectBuffer objects;
    StaticBatches batches;
    bool staticBatching = true;
    unsigned batchVao = 0, batchVbo = 0;
    size_t batchCapacity = 0;  // vertices batchVbo has room for
    std::vector<BatchVertex> batch;
    // How a frame reaches the window and stays readable after the swap.
    enum class FramePath {
        Target,        // drawn into `screen` (with depth) and copied to the window
        WindowCopied,  // drawn into the multisampled window; `screen` keeps a plain copy if asked
        WindowKept,    // drawn into a window whose pixels outlive the swap; no `screen` at all
    };
    int windowSamples = 0;
    bool windowDepth = false;
    FramePath path = FramePath::Target;
    gl::Target screen;
    bool hasFrame = false;
    int frameWidth = 0, frameHeight = 0;
    bool keepFramesReadable = false;
    bool windowKeepsFrame = false;  // at the frame's size: its swap does nothing
    bool drawsIntoWindow() const { return path != FramePath::Target; }
    unsigned frameFbo() const { return drawsIntoWindow() ? 0 : screen.fbo; }

    // Lists a frame fills, kept so that their room is reused frame after frame.
    std::vector<Camera*> cameras;
    std::vector<TransparentItem> transparent;
    std::vector<TransparentDraw> transparentDraws;
    std::vector<gl::ObjectData> transparentEntries;
    std::vector<OpaqueEntry> opaque;
    std::vector<MeshDraw> draws;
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
    FramePath ChoosePath() const;
    void PrepareScreen(int width, int height);
    void DrawUi(int width, int height);
    void Present();
    void DrawScreenOntoWindow();

    // --- one camera (camera_pass.cpp, mesh_pass.cpp) ---
    // Photos pass useBatches false: batches hold the frame's state, a photo may come later.
    // A pass first queues all it will draw (opaque meshes, then the transparent things in
    // their order), sends the object entries and quad vertices up once, then draws.
    void DrawCamera(const Camera& camera, bool overlay, bool useBatches);
    void SetLighting(const View& view);
    void QueueMeshes(const View& view, bool useBatches);
    void QueueBatches(const View& view);
    void QueueOpaque();
    void DrawQueuedMeshes();
    static bool EntryOf(const MeshRenderer& renderer, gl::ObjectData& entry, bool& mirrored);
    void DrawInstances(const gl::GpuMesh& mesh, size_t first, int count, bool mirrored);

    // --- transparent things (transparent_pass.cpp) ---
    void CreateBatch();
    void QueueTransparent(const View& view);
    void QueueTransparentMesh(const MeshRenderer& renderer);
    void QueueSeeThroughModel(const ModelRenderer& renderer);
    void QueueSprite(const SpriteRenderer& renderer);
    void QueueParticles(const ParticleEmitter& emitter, const View& view);
    void AddQuad(const std::array<Vec3, 4>& corners, Vec4 color, float slot);
    float SlotFor(unsigned texture);
    void UploadQuads();
    void DrawTransparent(const View& view);

    void Count(int triangles) { CountModel(1, triangles); }
    void CountModel(int calls, int triangles) {
        stats.drawCalls += calls;
        stats.triangles += triangles;
    }
};

}  // namespace platform

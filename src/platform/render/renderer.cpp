// The frame renderer's GL objects and public face; see renderer.h. The frame and each pass
// live in files of their own (frame.cpp, camera_pass.cpp, mesh_pass.cpp, transparent_pass.cpp,
// photo.cpp), all sharing renderer_impl.h.
#include "platform/render/renderer.h"

#include "platform/render/gl.h"

#include "platform/render/gl_util.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace platform {

// --- GL objects ---

void Renderer::Impl::EnsureResources() {
    // Cheap to call repeatedly: the work below runs only when the context differs from the one the
    // objects were made in.
    if (generation == gl::ContextGeneration()) return;
    // The old names are dropped without being deleted, because they went with their context and
    // the same numbers may now mean something else. This must come before anything new is made.
    lit = gl::LitProgram{};
    billboard = gl::BillboardProgram{};
    present = gl::PresentProgram{};
    meshes = {};
    objects = gl::ObjectBuffer{};
    batches.Forget();
    batchVao = batchVbo = 0;
    screen = gl::Target{};
    hasFrame = false;
    generation = gl::ContextGeneration();
    GLint samples = 0;
    // The sample and depth queries describe the bound framebuffer, so the window's own must be
    // bound here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    windowSamples = samples;
    GLint depthBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    windowDepth = depthBits > 0;
    lit = gl::CompileLitProgram();
    // Billboard and present programs stay at id 0 until a frame needs them.
    UploadMeshes();
    objects.Create();
    CreateBatch();
    HM_GL_CHECK("renderer set-up");
}

void Renderer::Impl::ReleaseResources() {
    // Generation 0 means nothing is held; a different one means the names died with their context,
    // and deleting them could hit objects of the current one.
    if (generation == 0 || generation != gl::ContextGeneration()) return;
    glDeleteProgram(lit.id);
    glDeleteProgram(billboard.id);
    gl::ReleasePresentProgram(present);
    for (gl::GpuMesh& m : meshes) gl::ReleaseMesh(m);
    objects.Release();
    batches.Release();
    glDeleteVertexArrays(1, &batchVao);
    glDeleteBuffers(1, &batchVbo);
    models.Release();
    gl::DestroyTarget(screen);
    // Some members still hold deleted names, lit.id for one. The zero makes a second release
    // return at once and the next EnsureResources clear them and build anew.
    generation = 0;
}

void Renderer::Impl::UploadMeshes() {
    // The array is indexed by the enum's value, so the MeshKind values must run from 0 to
    // kMeshKinds - 1 without gaps.
    for (int k = 0; k < kMeshKinds; ++k)
        meshes[static_cast<size_t>(k)] = gl::UploadMesh(BuiltinMesh(static_cast<MeshKind>(k)));
}

// --- public face ---

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr can destroy Impl only where its type is complete.
Renderer::~Renderer() = default;

Renderer& Renderer::Get() { return Runtime::Get().system<Renderer>(); }

void Renderer::Draw() {
    if (gl::HasContext()) impl_->DrawFrame();
}

void Renderer::SetUiDrawer(std::function<void()> drawer) { impl_->uiDrawer = std::move(drawer); }
void Renderer::AddStats(int drawCalls, int triangles) {
    impl_->stats.drawCalls += drawCalls;
    impl_->stats.triangles += triangles;
}
const RenderStats& Renderer::stats() const { return impl_->stats; }
void Renderer::SetStaticBatching(bool on) { impl_->staticBatching = on; }
void Renderer::KeepFramesReadable(bool on) { impl_->keepFramesReadable = on; }
void Renderer::SetPackedTextures(bool on) { impl_->models.SetPackedTextures(on); }
void Renderer::SetAmbient(Color color) { impl_->ambient = color; }
Color Renderer::ambient() const { return impl_->ambient; }
std::size_t Renderer::modelTextureBytes() const { return impl_->models.textureBytes(); }

// Disabled renderers, models without data and sprite renderers without a sprite add nothing.
Bounds Renderer::ObjectBounds(const SceneObject& object) {
    bool any = false;
    Bounds total{object.transform.position(), Vec3(0)};
    auto take = [&](const Bounds& b) {
        // The first box replaces the starting point instead of growing it. An object at x = 0
        // whose only mesh spans 5 to 6 gets 5 to 6, not 0 to 6.
        if (any) total.Encapsulate(b);
        else total = b;
        any = true;
    };
    for (const MeshRenderer* r : object.GetComponentsInChildren<MeshRenderer>())
        if (r->enabled) take(r->WorldBounds());
    for (const ModelRenderer* m : object.GetComponentsInChildren<ModelRenderer>())
        if (m->enabled && m->meshData()) take(m->WorldBounds());
    for (const SpriteRenderer* s : object.GetComponentsInChildren<SpriteRenderer>())
        if (s->enabled && s->sprite) take(s->WorldBounds());
    return total;
}

}  // namespace platform

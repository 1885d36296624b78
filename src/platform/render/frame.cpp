// The frame: every active camera in rising depth into the frame's target (the window, or the
// screen target), the UI between the world cameras and the drawOverUI ones, then the copy
// (where one is needed) that leaves the frame both shown and readable.
#include "platform/render/gl.h"

#include <algorithm>

#include "platform/app/screen.h"
#include "platform/app/window.h"
#include "platform/math/sort.h"
#include "platform/render/camera.h"
#include "platform/render/gl_util.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer_impl.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

// The active cameras in rising depth; equal depths keep their creation order.
void ActiveCameras(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (Camera* camera : Camera::All())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    StableSortInPlace(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

// Every world camera draws over the whole screen, so one that clears colour and depth hides
// all the world cameras before it: those are not drawn at all.
size_t FirstSeenWorldCamera(const std::vector<Camera*>& cameras) {
    size_t first = 0;
    for (size_t i = 0; i < cameras.size(); ++i)
        if (!cameras[i]->drawOverUI && !cameras[i]->clearDepthOnly) first = i;
    return first;
}

// A canvas in the browser is never multisampled (WebGL cannot copy a multisampled default
// framebuffer into a readable one), so there the screen target is, and is resolved before it is
// shown. Elsewhere a window without samples means a run that wants plain pixels (headless
// tests and their reference frames), so its screen target stays plain.
#ifdef __EMSCRIPTEN__
constexpr bool kMultisampledScreenTarget = true;
#else
constexpr bool kMultisampledScreenTarget = false;
#endif

}  // namespace

// A multisampled window is drawn into directly, and copied out only while frames are kept
// readable; so is a window that keeps its pixels, with no target of the frame's size at all.
Renderer::Impl::FramePath Renderer::Impl::ChoosePath() const {
    if (windowSamples > 0) return FramePath::WindowCopied;
    if (windowDepth && windowKeepsFrame) return FramePath::WindowKept;
    return FramePath::Target;
}

void Renderer::Impl::PrepareScreen(int width, int height) {
    Window* window = Window::Current();
    windowKeepsFrame = window && window->KeepsFrameAt(width, height);
    path = ChoosePath();
    frameWidth = width;
    frameHeight = height;
    if (path == FramePath::WindowKept || (path == FramePath::WindowCopied && !keepFramesReadable)) {
        if (screen.fbo) gl::DestroyTarget(screen);
        return;
    }
    if (screen.fbo && screen.width == width && screen.height == height) return;
    gl::DestroyTarget(screen);
    if (kMultisampledScreenTarget && path == FramePath::Target)
        gl::CreateTargetOrPlain(screen, width, height);
    else
        gl::CreateTarget(screen, width, height, 0, path == FramePath::Target);
}

void Renderer::Impl::DrawFrame() {
    EnsureResources();
    stats = {};
    int width = Screen::width(), height = Screen::height();
    PrepareScreen(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo());
    glViewport(0, 0, width, height);
    ActiveCameras(cameras);
    objects.BeginFrame();
    batches.Update(MeshRenderer::All(), staticBatching);
    models.Update(staticBatching);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (size_t i = FirstSeenWorldCamera(cameras); i < cameras.size(); ++i)
        if (!cameras[i]->drawOverUI) DrawCamera(*cameras[i], false, staticBatching);
    DrawUi(width, height);
    for (Camera* camera : cameras)
        if (camera->drawOverUI) DrawCamera(*camera, true, staticBatching);
    Present();
    hasFrame = true;
    HM_GL_CHECK("frame");
}

void Renderer::Impl::DrawUi(int width, int height) {
    if (!uiDrawer) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiDrawer();
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo());
    glViewport(0, 0, width, height);
}

// Either way round, the window shows the frame and `screen` keeps it readable after the swap.
// A plain screen target is drawn onto the window (see programs.h); a multisampled one is
// resolved and copied, as is a window drawn into directly. A window that keeps its pixels
// needs neither; but its swap does nothing, and unless a copy out of it waits for the frame,
// the driver piles up frame after frame of queued drawing (a flush is not enough on Mesa's
// software driver: it ran to 290 MB in 30 frames), so the frame is waited for.
void Renderer::Impl::Present() {
    glDisable(GL_SCISSOR_TEST);
    if (drawsIntoWindow() && !screen.fbo) {
        if (windowKeepsFrame) glFinish();
        return;
    }
    if (!drawsIntoWindow() && screen.colorTexture) {
        DrawScreenOntoWindow();
        return;
    }
    if (!drawsIntoWindow()) gl::Resolve(screen);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawsIntoWindow() ? 0 : screen.readable());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawsIntoWindow() ? screen.fbo : 0);
    glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Impl::DrawScreenOntoWindow() {
    if (!present.id) present = gl::CompilePresentProgram();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.width, screen.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(present.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, screen.colorTexture);
    glBindVertexArray(present.vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

}  // namespace platform

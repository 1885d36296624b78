// The frame: every active camera in rising depth into the screen target, the UI between the
// world cameras and the drawOverUI ones, then the copy to the window.
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/app/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl_util.h"
#include "platform/render/renderer_impl.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

std::vector<Camera*> ActiveCameras() {
    std::vector<Camera*> cameras;
    for (auto& object : Runtime::Get().objects()) {
        if (!object->activeInHierarchy()) continue;
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace

void Renderer::Impl::DrawFrame() {
    EnsureResources();
    stats = {};
    int width = Screen::width(), height = Screen::height();
    if (!screen.fbo || screen.width != width || screen.height != height) {
        gl::DestroyTarget(screen);
        gl::CreateTargetOrPlain(screen, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
    glViewport(0, 0, width, height);
    std::vector<Camera*> cameras = ActiveCameras();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* camera : cameras)
        if (!camera->drawOverUI) DrawCamera(*camera, false);
    DrawUi(width, height);
    for (Camera* camera : cameras)
        if (camera->drawOverUI) DrawCamera(*camera, true);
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
    glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
    glViewport(0, 0, width, height);
}

void Renderer::Impl::Present() {
    glDisable(GL_SCISSOR_TEST);
    gl::Resolve(screen);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.readable());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform

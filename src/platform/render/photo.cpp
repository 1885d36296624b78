// Photos (one camera drawn into a target of its own and read back) and reading the last frame.
#include "platform/render/gl.h"

#include "platform/app/screen.h"
#include "platform/render/gl_util.h"
#include "platform/render/renderer_impl.h"

namespace platform {

namespace {

// Sets Screen to a photo's size while it is drawn, so cameras take that aspect.
class ScreenSizeScope {
public:
    // Remembers the current size before replacing it; the destructor puts it back however the
    // block is left, so later drawing sees the real screen size.
    ScreenSizeScope(int width, int height) : width_(Screen::width()), height_(Screen::height()) {
        Screen::SetSize(width, height);
    }
    ~ScreenSizeScope() { Screen::SetSize(width_, height_); }

private:
    int width_, height_;
};

}  // namespace

Image Renderer::RenderToImage(Camera& camera, int width, int height) {
    // A size that is not positive gives an empty image, while a missing context or target gives a
    // black one of the size asked for.
    if (width <= 0 || height <= 0) return {};
    if (!gl::HasContext()) return gl::BlackImage(width, height);
    impl_->EnsureResources();
    gl::Target target;
    gl::CreateTargetOrPlain(target, width, height);
    if (!target.fbo) return gl::BlackImage(width, height);
    // Saved here and put back after the draw, so a photo leaves the frame's statistics as they
    // were.
    RenderStats frameStats = impl_->stats;
    {
        ScreenSizeScope size(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glViewport(0, 0, width, height);
        // glClear obeys the scissor box and the write masks, so state left by earlier drawing
        // could keep parts of the target uncleared.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        impl_->DrawCamera(camera, false, false);
    }
    impl_->stats = frameStats;
    // The order matters: samples are resolved into the readable image before they are dropped, and
    // the pixels are read before the target is destroyed.
    gl::Resolve(target);
    gl::DropSamples(target);
    Image image = gl::ReadTarget(target);
    gl::DestroyTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    HM_GL_CHECK("photo");
    return image;
}

Image Renderer::ReadScreen() {
    // A frame drawn in an earlier GL context went with it, so a changed generation counts as
    // having no frame.
    if (!gl::HasContext() || !impl_->hasFrame || impl_->generation != gl::ContextGeneration()) return {};
    // On this path the picture is read from the window itself; otherwise it comes from the screen
    // target, if there is one.
    if (impl_->path == Impl::FramePath::WindowKept)
        return gl::ReadWindow(impl_->frameWidth, impl_->frameHeight);
    if (!impl_->screen.fbo) return {};
    return gl::ReadTarget(impl_->screen);
}

}  // namespace platform

// Off-screen framebuffers; see render_target.h.
#include "platform/render/render_target.h"

#include "platform/render/gl.h"

#include <algorithm>

#include "platform/render/gl_util.h"

namespace platform::gl {

namespace {

// An upper limit: a driver that allows 8 still gets 4, one that allows 2 gets 2.
constexpr int kWantedSamples = 4;

// Leaves the new buffer bound. Colour and depth of one framebuffer must have the same sample count
// to be complete, so CreateTarget passes the same `samples` for both.
GLuint MakeRenderbuffer(int samples, GLenum format, int width, int height) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return rb;
}

// Sampled texel for texel (see programs.h, the present program): no filtering, no mip levels.
GLuint MakeColorTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mip levels; with level 0 alone the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

int SupportedSamples() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min(kWantedSamples, static_cast<int>(most));
}

// Read bottom row first and turned over in place: a full-screen read holds one picture, not two.
Image ReadFramebuffer(GLuint fbo, GLenum buffer, int width, int height) {
    // Widened before multiplying, so that a large picture does not overflow int.
    Image image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glReadBuffer(buffer);
    // Rows must follow each other without padding, as the buffer's size and the flip below assume;
    // an alignment of 8 would add 4 bytes to each row of an odd width. The setting stays in force
    // afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    const size_t row = static_cast<size_t>(width) * 4;
    // Stops at the middle: with height 5, rows 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = &image.rgba[static_cast<size_t>(y) * row];
        std::swap_ranges(top, top + row, &image.rgba[static_cast<size_t>(height - 1 - y) * row]);
    }
    // Blending may have left other alpha values in the buffer.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace

void DestroyTarget(Target& t) {
    // Names from a lost context may since have been given to objects of the new one, so they are
    // only forgotten. Names that are 0 are ignored by the deletes, which lets plain and
    // multisampled targets share this path.
    if (t.generation == gl::ContextGeneration()) {
        GLuint fbos[] = {t.fbo, t.resolveFbo};
        GLuint rbs[] = {t.color, t.depth, t.resolveColor};
        glDeleteFramebuffers(2, fbos);
        glDeleteRenderbuffers(3, rbs);
        glDeleteTextures(1, &t.colorTexture);
    }
    t = Target{};
}

// Overwrites `t` without freeing it, so a target already in use must go through DestroyTarget
// first. The framebuffer binding changes: after success with samples it is the resolve twin that
// is bound, not `fbo`.
bool CreateTarget(Target& t, int width, int height, int samples, bool withDepth) {
    t = Target{};
    t.width = width;
    t.height = height;
    t.samples = samples;
    // Set before anything is made, since DestroyTarget frees a half-built target only if its
    // generation is current.
    t.generation = gl::ContextGeneration();
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (samples > 0) {
        t.color = MakeRenderbuffer(samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    } else {
        t.colorTexture = MakeColorTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colorTexture, 0);
    }
    if (withDepth) {
        t.depth = MakeRenderbuffer(samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The twin has no depth, because Resolve copies colour alone.
    if (complete && samples > 0) {
        glGenFramebuffers(1, &t.resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.resolveFbo);
        t.resolveColor = MakeRenderbuffer(0, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.resolveColor);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!complete) DestroyTarget(t);
    return complete;
}

void CreateTargetOrPlain(Target& t, int width, int height) {
    // The second try also covers drivers that report samples but refuse this combination. If it
    // fails as well, `t` is left empty with fbo 0.
    if (!CreateTarget(t, width, height, SupportedSamples())) CreateTarget(t, width, height, 0);
}

void Resolve(const Target& t) {
    if (t.samples == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.resolveFbo);
    // A multisampled blit needs source and destination rectangles of the same size. Read and draw
    // bindings are left on different framebuffers.
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void DropSamples(Target& t) {
    if (t.samples == 0 || t.generation != gl::ContextGeneration()) return;
    glDeleteFramebuffers(1, &t.fbo);
    GLuint rbs[] = {t.color, t.depth};
    glDeleteRenderbuffers(2, rbs);
    // `samples` keeps its value, so readable() still picks resolveFbo. The target can be read and
    // destroyed but no longer drawn into.
    t.fbo = t.color = t.depth = 0;
}

// A multisampled target shows what the last Resolve copied, so call that first.
Image ReadTarget(const Target& t) { return ReadFramebuffer(t.readable(), GL_COLOR_ATTACHMENT0, t.width, t.height); }

Image ReadWindow(int width, int height) {
    // GL_DRAW_BUFFER0 is answered for the bound draw framebuffer, so the window has to be bound
    // before asking which of its buffers is drawn into.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    GLint drawn = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER0, &drawn);
    Image image = ReadFramebuffer(0, static_cast<GLenum>(drawn), width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Image BlackImage(int width, int height) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace platform::gl

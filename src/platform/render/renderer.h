// Draws the frame: every active camera in rising depth, opaque things first, then transparent
// ones farthest first, then the UI canvas, then cameras marked drawOverUI on top of it.
// Where the window is multisampled the frame is drawn straight into it and a plain copy of
// it kept; otherwise it is drawn into a plain off-screen target and copied to the window.
// Either way the last frame can be read back, after the swap as well.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/math/bounds.h"
#include "platform/render/image.h"
#include "platform/math/math.h"
#include "platform/scene/runtime.h"

namespace platform {

class Camera;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer : public Subsystem {
public:
    Renderer();
    ~Renderer() override;

    // The running runtime's renderer (made on first use).
    static Renderer& Get();

    // Phase 6. Draws nothing while no GL context exists (no window open).
    void Draw() override;

    // Draws the UI canvas, once a frame between the world cameras and the drawOverUI ones.
    // When it is called the frame's target is bound with the viewport covering it (Screen
    // size), depth test and face culling off, and alpha blending on (src-alpha,
    // one-minus-src-alpha). It may change any state except the framebuffer binding, and
    // should report its draws through AddStats.
    void SetUiDrawer(std::function<void()> drawer);
    void AddStats(int drawCalls, int triangles);
    // Counts for the frame being drawn, or the last one drawn; photos are not counted.
    const RenderStats& stats() const;

    // Whether still opaque meshes are merged per material (on unless turned off, which is for
    // comparing pictures and measuring).
    void SetStaticBatching(bool on);

    // Whether model textures come from the ready-to-upload forms the build packs (on unless
    // turned off, which is for comparing pictures and measuring).
    void SetPackedTextures(bool on);

    // Ambient light, used while no AmbientLight component is active.
    void SetAmbient(Color color);
    Color ambient() const;

    // GPU memory the textures of models take, in bytes (mip levels included).
    std::size_t modelTextureBytes() const;

    // A photo: that camera alone (enabled or not, no UI) drawn at width x height, read back.
    // Rows top to bottom, alpha 255. Without a GL context the photo is opaque black.
    Image RenderToImage(Camera& camera, int width, int height);
    // The last drawn frame, as RenderToImage returns it; empty before the first frame. A frame
    // drawn into a multisampled window is readable only while frames are kept readable: the
    // window's samples cannot be read back after the swap, and a full-screen copy of every
    // frame is only worth its memory to a run that reads them (a screenshot run, a test).
    // Headless windows and plain targets are always readable, at no cost.
    Image ReadScreen();
    void KeepFramesReadable(bool on);

    // The world box around everything an object and its active children draw; for an object
    // that draws nothing, a zero-sized box at its position.
    static Bounds ObjectBounds(const SceneObject& object);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

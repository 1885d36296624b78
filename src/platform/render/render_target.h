// Off-screen framebuffers the renderer draws into: the frame's screen target and photos.
// A multisampled target carries a plain twin it is resolved into, since only that can be read.
#pragma once

#include "platform/render/image.h"

namespace platform::gl {

// A framebuffer to draw into; with samples it is resolved into a plain one to be read. A plain
// target's colour is a texture (`colorTexture`), so that it can be drawn onto the window; a
// multisampled one's is a renderbuffer (`color`).
struct Target {
    unsigned fbo = 0, color = 0, colorTexture = 0, depth = 0;
    unsigned resolveFbo = 0, resolveColor = 0;
    int width = 0, height = 0, samples = 0;
    unsigned generation = 0;
    unsigned readable() const { return samples > 0 ? resolveFbo : fbo; }
};

// Makes a target with that many samples (0: plain), with a depth-stencil buffer unless told
// not to (a target only copied into needs none); false, and nothing made, if the driver
// refuses it.
bool CreateTarget(Target& t, int width, int height, int samples, bool withDepth = true);
// As many samples as the renderer wants and the driver allows, plain if that fails.
void CreateTargetOrPlain(Target& t, int width, int height);
// Frees the target's GL names if they belong to the current context; forgets them anyway.
void DestroyTarget(Target& t);
// Copies a multisampled target into its readable twin; nothing for a plain one.
void Resolve(const Target& t);
// After Resolve: frees a multisampled target's samples (and depth), keeping only what
// ReadTarget reads, so that a read-back never stacks on top of them.
void DropSamples(Target& t);
// The target's readable colour, rows top to bottom, alpha 255.
Image ReadTarget(const Target& t);
// The same of the window's own colour buffer (the one drawn into).
Image ReadWindow(int width, int height);
// An opaque black picture, for photos taken without a context.
Image BlackImage(int width, int height);

}  // namespace platform::gl

// The renderer's shader programs and where their uniforms are: the lit program for meshes,
// drawn instanced, the billboard program for sprites and particles, and the present program
// that puts a finished frame on the window. Each is made once a context, the billboard and
// present programs only at the first frame that needs them: a program costs the driver's
// memory for the whole run, and a room without sprites or particles need not pay for theirs.
#pragma once

namespace platform::gl {

// Per-object data (transform, material) comes from the object block, bound at
// kObjectBlockBinding; the uniforms here are the camera's and the lights'.
struct LitProgram {
    unsigned id = 0;
    int viewProjection = -1;
    int ambient = -1, cameraPosition = -1, lightCount = -1, lightDirection = -1, lightRadiance = -1;
};

// Sprites and particles: each vertex names the texture unit of its picture (see
// picture_units.h), so that quads showing different pictures share a draw.
struct BillboardProgram {
    unsigned id = 0;
    int viewProjection = -1;
};

// Copies the colour texture bound to unit 0 onto the bound framebuffer texel for texel: one
// triangle over the viewport, made from the vertex index (the vertex array holds nothing).
// Drawing the frame this way costs the driver one small shader it keeps in its cache, where
// a framebuffer blit between different formats makes the software driver build its own
// copy shaders afresh at every start.
struct PresentProgram {
    unsigned id = 0, vao = 0;
};

LitProgram CompileLitProgram();
BillboardProgram CompileBillboardProgram();
PresentProgram CompilePresentProgram();
void ReleasePresentProgram(PresentProgram& program);

}  // namespace platform::gl

// The renderer's two shader programs and where their uniforms are: the lit program for
// meshes, drawn instanced, the billboard program for sprites and particles. Compiled once a
// context.
#pragma once

namespace platform::gl {

// Per-object data (transform, material) comes from the object block, bound at
// kObjectBlockBinding; the uniforms here are the camera's and the lights'.
struct LitProgram {
    unsigned id = 0;
    int viewProjection = -1;
    int ambient = -1, cameraPosition = -1, lightCount = -1, lightDirection = -1, lightRadiance = -1;
};

struct BillboardProgram {
    unsigned id = 0;
    int viewProjection = -1, texture = -1, round = -1;
};

LitProgram CompileLitProgram();
BillboardProgram CompileBillboardProgram();

}  // namespace platform::gl

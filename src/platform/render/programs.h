// The renderer's two shader programs and where their uniforms are: the lit program for
// meshes, the billboard program for sprites and particles. Compiled once a context.
#pragma once

namespace platform::gl {

struct LitProgram {
    unsigned id = 0;
    int model = -1, normalMatrix = -1, viewProjection = -1, color = -1, emission = -1, unlit = -1;
    int ambient = -1, cameraPosition = -1, lightCount = -1, lightDirection = -1, lightRadiance = -1;
};

struct BillboardProgram {
    unsigned id = 0;
    int viewProjection = -1, texture = -1, round = -1;
};

LitProgram CompileLitProgram();
BillboardProgram CompileBillboardProgram();

}  // namespace platform::gl

// The shader program that draws models: textured materials lit in linear space, written out
// as sRGB. A mesh with a lightmap takes its light from it (scaled by the map's exposure); one
// without is lit by the ambient term and the directional lights, its occlusion map darkening
// the ambient part and softening the direct part. A part may add a light of its own (a lamp's
// glow) or be glass (see-through, drawn blended by the transparent pass). Compiled once a context.
#pragma once

namespace platform::gl {

struct ModelProgram {
    unsigned id = 0;
    int model = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1;
    int baseColor = -1, baseMap = -1, specular = -1, emissive = -1, emission = -1, glass = -1;
    int lightMode = -1, lightmap = -1, lightmapScale = -1, occlusionMap = -1;
    int ambient = -1, lightCount = -1, lightDirection = -1, lightRadiance = -1;
};

// Texture units the program samples.
constexpr int kBaseMapUnit = 0;
constexpr int kLightmapUnit = 1;
constexpr int kOcclusionUnit = 2;

// What lights a mesh (the program's uLightMode).
constexpr int kLitByLamps = 0;
constexpr int kLitByLightmap = 1;

ModelProgram CompileModelProgram();

}  // namespace platform::gl

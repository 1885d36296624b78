// The model shaders; see model_program.h.
#include "platform/render/model_program.h"

#include "platform/render/gl.h"

#include "platform/render/gl_util.h"

namespace platform::gl {

namespace {

// Builds the GLSL program for models: two source strings go through CompileProgram, then
// CompileModelProgram looks up the uniforms by name and fixes the texture units. The vertex stage
// passes world position, normal and both uv sets on. The fragment stage takes one of three ways
// out: an emissive part skips lighting, an opaque one writes alpha 1, and glass works out its own
// alpha. A uniform's name has to be the same in the GLSL and in its lookup, or its value never
// reaches the shader.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vUv2 = aUv2;
    gl_Position = uViewProjection * world;
}
)";

// Maps are sRGB textures (the sampler returns linear values); the occlusion map is linear.
// Lamp colours and the ambient term are given as they look and taken to linear here.
// uEmission is a part's own light, added after lighting. uGlass above 0 makes the part glass
// of that opacity, drawn blended: it reflects more where it is seen edge-on and along the
// bright streaks of its map (what tells glass from air), and where a lamp's highlight lies.
const char* kFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv2;
uniform vec3 uCameraPosition;
uniform vec4 uBaseColor;
uniform sampler2D uBaseMap;
uniform float uSpecular;
uniform float uEmissive;
uniform vec3 uEmission;
uniform float uGlass;
uniform int uLightMode;
uniform sampler2D uLightmap;
uniform float uLightmapScale;
uniform sampler2D uOcclusionMap;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirection[3];
uniform vec3 uLightRadiance[3];
out vec4 fragColor;
const float kShininess = 40.0;
const float kGlassShininess = 120.0;
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 ToSrgb(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 low = c * 12.92;
    vec3 high = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
    return mix(low, high, step(vec3(0.0031308), c));
}
void main() {
    vec3 albedo = uBaseColor.rgb * texture(uBaseMap, vUv).rgb;
    if (uEmissive > 0.0) {
        fragColor = vec4(ToSrgb(albedo * uEmissive + uEmission), 1.0);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 light;
    float shade = 1.0;
    if (uLightMode == 1) {
        light = texture(uLightmap, vUv2).rgb * uLightmapScale;
        shade = clamp(dot(light, vec3(0.3, 0.5, 0.2)), 0.0, 1.0);
    } else {
        float occlusion = texture(uOcclusionMap, vUv2).r;
        light = ToLinear(uAmbient) * occlusion;
        for (int i = 0; i < 3; ++i) {
            if (i >= uLightCount) break;
            light += ToLinear(uLightRadiance[i]) * max(dot(n, -uLightDirection[i]), 0.0) * mix(1.0, occlusion, 0.5);
        }
        shade = occlusion;
    }
    float shininess = uGlass > 0.0 ? kGlassShininess : kShininess;
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        if (i >= uLightCount || uSpecular <= 0.0) break;
        vec3 halfway = normalize(toEye - uLightDirection[i]);
        highlight += ToLinear(uLightRadiance[i]) * uSpecular * shade * pow(max(dot(n, halfway), 0.0), shininess);
    }
    vec3 colour = albedo * light + highlight + uEmission;
    if (uGlass <= 0.0) {
        fragColor = vec4(ToSrgb(colour), 1.0);
        return;
    }
    // Glass lets through what is behind it (1 - alpha of it), shows its own lit tint at its
    // opacity and gives back the room's light: a little face on, along the bright streaks of
    // its map, and most of it edge-on.
    float edge = pow(1.0 - abs(dot(n, toEye)), 5.0);
    float streak = dot(texture(uBaseMap, vUv).rgb, vec3(0.3, 0.5, 0.2));
    float reflectance = clamp((0.08 + 0.92 * edge) * (0.3 + 1.4 * streak * streak), 0.0, 1.0);
    vec3 room = light + ToLinear(uAmbient) + vec3(0.04);
    vec3 given = (albedo * light + uEmission) * uGlass + room * reflectance + highlight;
    float alpha = clamp(uGlass + (1.0 - uGlass) * reflectance + dot(highlight, vec3(0.3, 0.5, 0.2)), 0.0, 1.0);
    fragColor = vec4(ToSrgb(given / max(alpha, 0.001)), alpha);
}
)";

// Gives -1 for a name that is not an active uniform, which includes one the GLSL compiler dropped
// as unused. GL ignores writes to location -1, so a misspelt name raises no error: the uniform
// just keeps its initial zero.
GLint At(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

}  // namespace

ModelProgram CompileModelProgram() {
    ModelProgram p;
    p.id = CompileProgram(kVertex, kFragment);
    p.model = At(p.id, "uModel");
    // Kept apart from uModel so that normals can stay perpendicular under uneven scale. The
    // fragment stage normalizes the result, so the matrix need not preserve length.
    p.normalMatrix = At(p.id, "uNormalMatrix");
    p.viewProjection = At(p.id, "uViewProjection");
    p.cameraPosition = At(p.id, "uCameraPosition");
    p.baseColor = At(p.id, "uBaseColor");
    p.baseMap = At(p.id, "uBaseMap");
    p.specular = At(p.id, "uSpecular");
    // Above 0 this ends the shader early with alpha 1: lamps, lightmap, occlusion and glass no
    // longer count for the part.
    p.emissive = At(p.id, "uEmissive");
    p.emission = At(p.id, "uEmission");
    // With uGlass 0.2, seen face on (edge 0) at a white map texel (streak 1), reflectance is 0.08
    // * 1.7 = 0.136 and alpha 0.2 + 0.8 * 0.136 = 0.309 before highlights. The colour is divided
    // by alpha, which suits a blend that multiplies the source by its alpha.
    p.glass = At(p.id, "uGlass");
    // Only the value 1 selects the lightmap. Lamps still matter then: the highlight loop runs in
    // both modes, scaled by the lightmap's brightness clamped to 0..1, so lamp uniforms left over
    // from another mesh would show.
    p.lightMode = At(p.id, "uLightMode");
    p.lightmap = At(p.id, "uLightmap");
    p.lightmapScale = At(p.id, "uLightmapScale");
    // Read only when the lightmap is not used. An occlusion of 0.4 scales the ambient term and the
    // highlights by 0.4, but direct light by mix(1, 0.4, 0.5) = 0.7.
    p.occlusionMap = At(p.id, "uOcclusionMap");
    p.ambient = At(p.id, "uAmbient");
    p.lightCount = At(p.id, "uLightCount");
    // For an array this is the location of element 0, from which one glUniform3fv call can fill
    // all three. Directions run from the lamp towards the surface (the shader negates them) and
    // must be unit length, as the shader does not normalize them.
    p.lightDirection = At(p.id, "uLightDirection");
    p.lightRadiance = At(p.id, "uLightRadiance");
    // glUniform1i writes to the program in use, so it has to be current here. Samplers start at
    // unit 0, so without these calls all three would read the base map's unit. The values stay
    // with the program, so draws need only bind textures.
    glUseProgram(p.id);
    glUniform1i(p.baseMap, kBaseMapUnit);
    glUniform1i(p.lightmap, kLightmapUnit);
    glUniform1i(p.occlusionMap, kOcclusionUnit);
    glUseProgram(0);
    return p;
}

}  // namespace platform::gl

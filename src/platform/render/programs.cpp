// The renderer's shaders; see programs.h.
#include "platform/render/programs.h"

#include <epoxy/gl.h>

#include "platform/render/gl_util.h"

namespace platform::gl {

namespace {

const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Lambert per light plus a faint Blinn highlight; no gamma: colours are shown as computed.
const char* kLitFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec3 uLightDirection[3];
uniform vec3 uLightRadiance[3];
out vec4 fragColor;
const float kSpecular = 0.15;
const float kShininess = 24.0;
void main() {
    if (uUnlit != 0) {
        fragColor = vec4(uColor.rgb + uEmission, uColor.a);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 diffuse = uAmbient;
    vec3 specular = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        if (i >= uLightCount) break;
        vec3 toLight = -uLightDirection[i];
        float lambert = max(dot(n, toLight), 0.0);
        diffuse += uLightRadiance[i] * lambert;
        if (lambert > 0.0) {
            vec3 halfway = normalize(toLight + toEye);
            specular += uLightRadiance[i] * kSpecular * pow(max(dot(n, halfway), 0.0), kShininess);
        }
    }
    fragColor = vec4(uColor.rgb * diffuse + specular + uEmission, uColor.a);
}
)";

const char* kBillboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Pictures are tinted; particles (uRound) are soft discs with no picture.
const char* kBillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRound;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uRound != 0) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.45, 1.0, r);
    } else {
        c *= texture(uTexture, vUv);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

GLint At(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

}  // namespace

LitProgram CompileLitProgram() {
    LitProgram lit;
    lit.id = CompileProgram(kLitVertex, kLitFragment);
    lit.model = At(lit.id, "uModel");
    lit.normalMatrix = At(lit.id, "uNormalMatrix");
    lit.viewProjection = At(lit.id, "uViewProjection");
    lit.color = At(lit.id, "uColor");
    lit.emission = At(lit.id, "uEmission");
    lit.unlit = At(lit.id, "uUnlit");
    lit.ambient = At(lit.id, "uAmbient");
    lit.cameraPosition = At(lit.id, "uCameraPosition");
    lit.lightCount = At(lit.id, "uLightCount");
    lit.lightDirection = At(lit.id, "uLightDirection");
    lit.lightRadiance = At(lit.id, "uLightRadiance");
    return lit;
}

BillboardProgram CompileBillboardProgram() {
    BillboardProgram billboard;
    billboard.id = CompileProgram(kBillboardVertex, kBillboardFragment);
    billboard.viewProjection = At(billboard.id, "uViewProjection");
    billboard.texture = At(billboard.id, "uTexture");
    billboard.round = At(billboard.id, "uRound");
    return billboard;
}

}  // namespace platform::gl

// The renderer's shaders; see programs.h.
#include "platform/render/programs.h"

#include "platform/render/gl.h"

#include <string>

#include "platform/render/gl_util.h"
#include "platform/render/object_buffer.h"
#include "platform/render/picture_units.h"

namespace platform::gl {

namespace {

// Each drawn instance reads its own entry of the object block (see object_buffer.h); a static
// batch's vertices add their material's slot (the attribute is 0 for every other mesh).
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in float aSlot;
struct ObjectData {
    mat4 model;
    mat4 normalMatrix;
    vec4 color;
    vec4 emission;  // w: 1 for unlit
};
layout(std140) uniform Objects {
    ObjectData uObjects[OBJECTS_PER_BLOCK];
};
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec4 vEmission;
void main() {
    ObjectData o = uObjects[gl_InstanceID + int(aSlot)];
    vec4 world = o.model * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(o.normalMatrix) * aNormal;
    vColor = o.color;
    vEmission = o.emission;
    gl_Position = uViewProjection * world;
}
)";

// Lambert per light plus a faint Blinn highlight; no gamma: colours are shown as computed.
const char* kLitFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vEmission;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec3 uLightDirection[3];
uniform vec3 uLightRadiance[3];
out vec4 fragColor;
const float kSpecular = 0.15;
const float kShininess = 24.0;
void main() {
    if (vEmission.w != 0.0) {
        fragColor = vec4(vColor.rgb + vEmission.rgb, vColor.a);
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
    fragColor = vec4(vColor.rgb * diffuse + specular + vEmission.rgb, vColor.a);
}
)";

// Positions arrive in world space, since only the view-projection is applied. The slot travels as
// a float attribute and is rounded to the nearest integer: 1.9999 gives 2 where a bare int() would
// give 1, and -1.0 gives floor(-0.5) = -1, which the fragment shader takes as "no picture". It is
// flat because an integer cannot be interpolated, so the vertices of one quad must agree on it.
const char* kBillboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vSlot;
void main() {
    vUv = aUv;
    vColor = aColor;
    vSlot = int(floor(aSlot + 0.5));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Pictures are tinted; particles (slot -1) are soft discs with no picture. Picture() comes
// first, from picture_units.h.
const char* kBillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vSlot;
out vec4 fragColor;
void main() {
    vec2 dx = dFdx(vUv), dy = dFdy(vUv);
    vec4 c = vColor;
    if (vSlot < 0) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.45, 1.0, r);
    } else {
        c *= Picture(vSlot, vUv, dx, dy);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// The three corners (-1,-1), (3,-1), (-1,3) cover the viewport; each fragment takes the texel
// under it, so the copy is exact whatever the sizes (the target is the window's size).
const char* kPresentVertex = R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// gl_FragCoord lies at pixel centres, so dropping the fraction gives the texel index: (10.5, 3.5)
// reads texel (10, 3). It counts from the framebuffer's corner, not the viewport's, and texelFetch
// does not clamp, so the area drawn must lie within uFrame.
const char* kPresentFragment = R"(
uniform sampler2D uFrame;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0);
}
)";

// A uniform that the linker dropped as unused gives -1, the same value the program structs start
// with; glUniform calls ignore that location.
GLint At(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

}  // namespace

LitProgram CompileLitProgram() {
    LitProgram lit;
    // GLSL needs a constant array length, so the C++ constant is written in ahead of the body.
    // Shader and object buffer then share one number; changing kObjectsPerBlock changes both.
    std::string vertex = "#define OBJECTS_PER_BLOCK " + std::to_string(kObjectsPerBlock) + "\n" + kLitVertex;
    lit.id = CompileProgram(vertex.c_str(), kLitFragment);
    GLuint block = glGetUniformBlockIndex(lit.id, "Objects");
    // The binding is stored in the program and holds until it is linked again, so once is enough.
    // An absent block gives GL_INVALID_INDEX, which glUniformBlockBinding would reject with an
    // error.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(lit.id, block, kObjectBlockBinding);
    lit.viewProjection = At(lit.id, "uViewProjection");
    lit.ambient = At(lit.id, "uAmbient");
    lit.cameraPosition = At(lit.id, "uCameraPosition");
    lit.lightCount = At(lit.id, "uLightCount");
    // The bare name of an array is the location of its element 0, so one glUniform3fv with a count
    // can fill all the lights from here.
    lit.lightDirection = At(lit.id, "uLightDirection");
    lit.lightRadiance = At(lit.id, "uLightRadiance");
    return lit;
}

PresentProgram CompilePresentProgram() {
    PresentProgram present;
    present.id = CompileProgram(kPresentVertex, kPresentFragment);
    // Sampler values belong to the program but are set through the one in use. The frame's texture
    // must therefore be on unit 0 when this program draws.
    glUseProgram(present.id);
    glUniform1i(At(present.id, "uFrame"), 0);
    glUseProgram(0);
    // The shader reads no attributes, yet a core profile refuses to draw without a vertex array
    // bound.
    glGenVertexArrays(1, &present.vao);
    return present;
}

void ReleasePresentProgram(PresentProgram& present) {
    // GL ignores the name 0 in both deletes, so a present program that was never compiled may be
    // passed too.
    glDeleteProgram(present.id);
    glDeleteVertexArrays(1, &present.vao);
    // Zeroed names make a second release harmless and show that the program has to be compiled
    // again before use.
    present = PresentProgram{};
}

BillboardProgram CompileBillboardProgram() {
    BillboardProgram billboard;
    // GLSL wants a function declared before it is called, so the text with Picture() goes in front
    // of the body.
    std::string fragment = PictureUnitsGlsl(kPictureUnits) + kBillboardFragment;
    billboard.id = CompileProgram(kBillboardVertex, fragment.c_str());
    billboard.viewProjection = At(billboard.id, "uViewProjection");
    // The count must match the one the GLSL was made with, so that uPictures[k] reads unit k for
    // each slot from 0 to kPictureUnits - 1.
    AssignPictureUnits(billboard.id, kPictureUnits);
    return billboard;
}

}  // namespace platform::gl

// Pictures on texture units; see picture_units.h.
#include "platform/render/picture_units.h"

#include "platform/render/gl.h"

namespace platform::gl {

namespace {

// GLSL 3.30 (and ES 3.00) index sampler arrays only by constants, hence the switch.
const char* kPictureUnits8 = R"(
uniform sampler2D uPictures[8];
vec4 Picture(int unit, vec2 uv, vec2 dx, vec2 dy) {
    switch (unit) {
    case 0: return textureGrad(uPictures[0], uv, dx, dy);
    case 1: return textureGrad(uPictures[1], uv, dx, dy);
    case 2: return textureGrad(uPictures[2], uv, dx, dy);
    case 3: return textureGrad(uPictures[3], uv, dx, dy);
    case 4: return textureGrad(uPictures[4], uv, dx, dy);
    case 5: return textureGrad(uPictures[5], uv, dx, dy);
    case 6: return textureGrad(uPictures[6], uv, dx, dy);
    default: return textureGrad(uPictures[7], uv, dx, dy);
    }
}
)";
static_assert(kPictureUnits == 8, "the sampling switch has a case a unit");

}  // namespace

const char* PictureUnitsGlsl() { return kPictureUnits8; }

void AssignPictureUnits(unsigned program) {
    if (!program) return;
    GLint units[kPictureUnits];
    for (int i = 0; i < kPictureUnits; ++i) units[i] = i;
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "uPictures"), kPictureUnits, units);
    glUseProgram(0);
}

void BindPictures(const unsigned* textures, int count) {
    for (int i = 0; i < count; ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform::gl

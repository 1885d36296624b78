// Pictures on texture units; see picture_units.h.
#include "platform/render/picture_units.h"

#include "platform/render/gl.h"

#include <algorithm>

namespace platform::gl {

// GLSL 3.30 (and ES 3.00) index sampler arrays only by constants, hence the switch.
std::string PictureUnitsGlsl(int units) {
    // The range is the one AssignPictureUnits clamps to, so the same argument gives a sampler
    // array and a unit list of equal length.
    units = std::clamp(units, 1, kPictureUnits);
    std::string n = std::to_string(units);
    std::string glsl = "uniform sampler2D uPictures[" + n + "];\nvec4 Picture(int unit, vec2 uv, vec2 dx, vec2 dy) {\n";
    if (units == 1) return glsl + "    return textureGrad(uPictures[0], uv, dx, dy);\n}\n";
    glsl += "    switch (unit) {\n";
    // The last unit becomes the default, so the GLSL returns on every path. With units = 3 there
    // are cases 0 and 1, and any other index, negative ones included, samples uPictures[2].
    for (int i = 0; i + 1 < units; ++i) {
        std::string k = std::to_string(i);
        glsl += "    case " + k + ": return textureGrad(uPictures[" + k + "], uv, dx, dy);\n";
    }
    return glsl + "    default: return textureGrad(uPictures[" + std::to_string(units - 1) + "], uv, dx, dy);\n    }\n}\n";
}

void AssignPictureUnits(unsigned program, int units) {
    if (!program) return;
    units = std::clamp(units, 1, kPictureUnits);
    GLint list[kPictureUnits];
    for (int i = 0; i < units; ++i) list[i] = i;
    // glUniform1iv writes to the program in use, hence the bind.
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "uPictures"), units, list);
    glUseProgram(0);
}

void BindPictures(const unsigned* textures, int count) {
    for (int i = 0; i < count; ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
    }
    // MakeColorTexture and its like bind to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform::gl

// Quads that show different pictures in one draw call: each vertex names the texture unit its
// picture is bound to, and the fragment shader samples that unit. A draw binds up to
// kPictureUnits textures, so a run of quads showing that many pictures costs one call.
#pragma once

#include <string>

namespace platform::gl {

constexpr int kPictureUnits = 8;

// GLSL for a fragment shader: `uniform sampler2D uPictures[units]` and
// `vec4 Picture(int unit, vec2 uv, vec2 dx, vec2 dy)`, which samples that unit with the
// gradients given (take them with dFdx/dFdy before any branch that depends on the unit).
// A software driver samples every unit's case for each pixel, so a shader that fills much of
// the screen keeps to few units.
std::string PictureUnitsGlsl(int units);
// Points the program's uPictures at units 0 to units - 1; leaves no program bound.
void AssignPictureUnits(unsigned program, int units);
// Binds the textures to units 0 to count - 1 and leaves unit 0 active.
void BindPictures(const unsigned* textures, int count);

}  // namespace platform::gl

// Vectors, quaternions and the game's one Euler convention.
// Frame: left-handed, +x right, +y up, +z forward. Euler angles (x, y, z) are degrees,
// applied z first, then x, then y (q = qy * qx * qz); read back, each lies in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An RGBA colour with components in [0, 1]. Its own type so scene files can tell it from a vector.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

Quat EulerToQuat(Vec3 degrees);
Vec3 QuatToEuler(Quat q);

// A rotation of `degrees` about `axis` (need not be unit length).
Quat AngleAxis(float degrees, Vec3 axis);

// Normalised linear blend along the shorter arc.
Quat BlendRotation(Quat from, Quat to, float t);

// Wraps an angle into [0, 360).
float WrapDegrees(float degrees);

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

}  // namespace platform

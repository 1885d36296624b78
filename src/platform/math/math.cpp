// The Euler convention lives here and nowhere else: q = qy * qx * qz, degrees.
#include "platform/math/math.h"

#include <cmath>

namespace platform {

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat EulerToQuat(Vec3 d) {
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

float WrapDegrees(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f) w -= 360.0f;  // fmod of a tiny negative can round up to 360
    return w;
}

// For M = Ry * Rx * Rz the third column is Ry*Rx*z and the second row carries sin(x):
// m[1][2] (row 1, column 2) = -sin x, m[0][2] = cos x sin y, m[2][2] = cos x cos y,
// m[1][0] = cos x sin z, m[1][1] = cos x cos z. At the poles z is folded into y.
Vec3 QuatToEuler(Quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    auto at = [&](int row, int col) { return m[col][row]; };
    float sx = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: only y + z (or y - z) is defined; put it all in y.
        z = 0;
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quat BlendRotation(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    Quat blend = from * (1.0f - t) + to * t;
    return glm::normalize(blend);
}

}  // namespace platform

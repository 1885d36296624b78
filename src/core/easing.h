// The blends that every eased motion of a room uses (hero walks and looks, object motions).
// Each step blends from where the thing is now toward its target, so motion eases out;
// the blend factor is clamped to [0, 1].
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"

namespace hollowmere {

inline platform::Vec3 BlendPosition(platform::Vec3 from, platform::Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * t;
}

inline platform::Quat BlendRotationClamped(platform::Quat from, platform::Quat to, float t) {
    return platform::BlendRotation(from, to, std::clamp(t, 0.0f, 1.0f));
}

// Degrees between two rotations; tiny differences count as none.
inline float RotationAngle(platform::Quat p, platform::Quat q) {
    float d = std::min(std::abs(glm::dot(glm::normalize(p), glm::normalize(q))), 1.0f);
    if (d > 0.999999f) return 0;
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace hollowmere

// A device's angle on its own axis and the pose built from it. Devices keep their angle
// themselves rather than reading Euler angles back: a read-back folds a pose past ±90° into
// another triple, and the angle on the axis would jump.
#pragma once

#include <cmath>

#include "core/orientation.h"
#include "platform/math/math.h"

namespace hollowmere {

// The Euler triple with `angle` on the axis and `others` (degrees) on the other two.
inline platform::Vec3 AxisPose(Orientation axis, float angle, platform::Vec3 others = platform::Vec3(0)) {
    AxisCoordinate(others, axis) = angle;
    return others;
}

// The Euler angles a level placed an object with, read back to a thousandth of a degree: the
// stored rotation gives 45.00001 for a dial set at 45, which would snap the other way.
inline platform::Vec3 PlacedAngles(platform::Quat localRotation) {
    platform::Vec3 e = platform::QuatToEuler(localRotation);
    for (int i = 0; i < 3; ++i) e[i] = std::round(e[i] * 1000.0f) / 1000.0f;
    return e;
}

// The angle of a rotation about one axis alone, in (-180, 180]: exact for the poses the
// devices give themselves, and the twist about the axis for any other rotation.
inline float AngleOnAxis(platform::Quat q, Orientation axis) {
    float s = axis == Orientation::X ? q.x : axis == Orientation::Y ? q.y : q.z;
    float degrees = glm::degrees(2.0f * std::atan2(s, q.w));
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace hollowmere

// The local axis a device or action works along. Level data names it X, Y or Z.
// Code that picks a coordinate by it treats anything that is not X or Y as Z.
#pragma once

#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace hollowmere {

enum class Orientation { X = 0, Y = 1, Z = 2 };
REGISTER_ENUM(Orientation, X, Y, Z)

inline float& AxisCoordinate(platform::Vec3& v, Orientation axis) {
    switch (axis) {
        case Orientation::X: return v.x;
        case Orientation::Y: return v.y;
        default: return v.z;
    }
}

inline float AxisCoordinate(const platform::Vec3& v, Orientation axis) {
    return AxisCoordinate(const_cast<platform::Vec3&>(v), axis);
}

// The unit vector of the axis, in the same local frame as the coordinate.
inline platform::Vec3 AxisVector(Orientation axis) {
    platform::Vec3 v{0, 0, 0};
    AxisCoordinate(v, axis) = 1;
    return v;
}

}  // namespace hollowmere

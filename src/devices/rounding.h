// Rounding of snap positions: to the nearest whole number, an exact half to the even one
// (0.5 gives 0, 1.5 gives 2, -2.5 gives -2), so a dial let go exactly between two stops
// always lands on the same one.
#pragma once

#include <cmath>

namespace hollowmere {

inline int RoundHalfEven(float v) {
    float r = std::round(v);
    if (std::abs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v / 2.0f);
    return static_cast<int>(r);
}

}  // namespace hollowmere

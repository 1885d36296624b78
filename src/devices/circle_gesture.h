// A finger moving around a centre on the screen, turned into a signed amount of turning:
// counter-clockwise positive, clockwise negative, unmoved 0. The larger of the horizontal and
// vertical movements (in units of 1/1200 of the screen height) gives the size; where the
// finger is relative to the centre and which way it moved gives the sign.
#pragma once

#include "platform/math/math.h"

namespace hollowmere {

struct CircleGesture {
    // One frame of movement from `mouseOrigin` to `mousePosition` around `screenCenter`.
    // Points on the lines through the centre belong to a neighbouring quarter, so a finger
    // crossing a line never flips the sign.
    static float CalculateRotationMagnitude(platform::Vec2 mousePosition, platform::Vec2 mouseOrigin,
                                            platform::Vec2 screenCenter);
};

}  // namespace hollowmere

// Finger drags are scaled by a nominal frame of 1/60 s, never by the measured frame time: the
// movement they read is already a per-frame amount, so scaling it again by the frame time would
// make the same finger path turn twice as far at 30 fps as at 60. Timed motions keep real time.
#pragma once

namespace hollowmere {

inline constexpr float kNominalDragFrame = 1.0f / 60.0f;

}  // namespace hollowmere

// A path through local positions while the object spins about one of its own axes at a
// steady rate. The chain continues on arrival near the last point; the position then
// lands exactly, and the rotation stays wherever the spin brought it.
#pragma once

#include <vector>

#include "core/timed_action.h"
#include "platform/math/math.h"
#include "platform/scene/routine.h"

namespace hollowmere {

class MoveRotate : public TimedAction {
public:
    float time = 0;
    std::vector<platform::Vec3> targetPos;
    platform::Vec3 rotationAxis{0, 1, 0};
    float rotationSpeed = 0;

protected:
    void DoAction() override;

private:
    platform::Routine Motion(float legTime);
    void StepToward(platform::Vec3 point, float j);
};

}  // namespace hollowmere

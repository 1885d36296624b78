// Scaling the object that carries the action: linearly over `time` seconds, or at once.
// Both stop the object's running MoveObject motions first, as the movers of the group do.
#pragma once

#include "core/move_object.h"
#include "core/object_action.h"
#include "core/timed_action.h"
#include "platform/math/math.h"
#include "platform/scene/routine.h"

namespace hollowmere {

class ScaleObjectConstant : public TimedAction {
public:
    float time = 0;
    platform::Vec3 targetScale{1, 1, 1};

protected:
    void DoAction() override;

private:
    platform::Routine Motion(float duration);
};

class ScaleObjectOnly : public ObjectAction {
public:
    platform::Vec3 targetScale{1, 1, 1};

protected:
    void DoAction() override;
};

}  // namespace hollowmere

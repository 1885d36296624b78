// Scaling the object that carries the action: linearly over `time` seconds, or at once.
// Both stop the object's running MoveObject motions first, as the movers of the group do.
#pragma once

#include "core/move_object.h"
#include "core/object_action.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace hollowmere {

class ScaleObjectConstant : public ObjectAction {
public:
    float time = 0;
    platform::Vec3 targetScale{1, 1, 1};

    bool isAnimating() const { return animating_; }
    void StopAnimating();

    // Hiding the object ends its motion; shown again, it takes triggers again.
    void OnDisable() override;

protected:
    void DoAction() override;

private:
    platform::Routine Motion(float duration);

    bool animating_ = false;
    platform::RoutineId motion_ = 0;
};

class ScaleObjectOnly : public ObjectAction {
public:
    platform::Vec3 targetScale{1, 1, 1};

protected:
    void DoAction() override;
};

}  // namespace hollowmere

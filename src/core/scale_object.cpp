// Scale motions; the timed one continues its chain only when it has landed.
#include "core/scale_object.h"

#include "core/easing.h"
#include "platform/clock.h"
#include "platform/transform.h"

namespace hollowmere {

// The platform has already stopped the routine.
void ScaleObjectConstant::OnDisable() {
    animating_ = false;
    motion_ = 0;
}

void ScaleObjectConstant::StopAnimating() {
    animating_ = false;
    StopRoutine(motion_);
    motion_ = 0;
}

void ScaleObjectConstant::DoAction() {
    if (animating_) return;
    StopMoveObjectsOn(object());
    motion_ = StartRoutine(Motion(time));
}

platform::Routine ScaleObjectConstant::Motion(float duration) {
    animating_ = true;
    const float T = TimedMotionDuration(duration);
    platform::Transform& t = transform();
    const platform::Vec3 start = t.localScale;
    float i = 0;
    for (;;) {
        t.localScale = BlendPosition(start, targetScale, i);
        co_await platform::NextFrame{};
        i += platform::Time::deltaTime() / T;
        if (i >= 1) break;
    }
    t.localScale = targetScale;
    animating_ = false;
    motion_ = 0;
    NextAction();
}

void ScaleObjectOnly::DoAction() {
    StopMoveObjectsOn(object());
    transform().localScale = targetScale;
    NextAction();
}

REGISTER_COMPONENT(ScaleObjectConstant, ObjectAction, FIELD(time), FIELD(targetScale), OPERATION(StopAnimating));
REGISTER_COMPONENT(ScaleObjectOnly, ObjectAction, FIELD(targetScale));

}  // namespace hollowmere

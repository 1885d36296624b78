// Scale motions; the timed one continues its chain only when it has landed.
#include "core/scale_object.h"

#include "core/easing.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace hollowmere {

// Brings the carrying object to targetScale, either through a per-frame routine guarded by the
// busy flag or in one write. The guard comes first, so a dropped trigger leaves running moves
// alone.
void ScaleObjectConstant::DoAction() {
    if (isAnimating()) return;
    StopMoveObjectsOn(object());
    StartMotion(Motion(time));
}

platform::Routine ScaleObjectConstant::Motion(float duration) {
    BeginMotion();
    const float T = TimedMotionDuration(duration);
    platform::Transform& t = transform();
    const platform::Vec3 start = t.localScale;
    float i = 0;
    for (;;) {
        t.localScale = BlendPosition(start, targetScale, i);
        co_await platform::NextFrame{};
        // The fraction done: with T at 2 s, a 0.5 s frame adds 0.25.
        i += platform::Time::deltaTime() / T;
        if (i >= 1) break;
    }
    // The loop exits before blending at 1 or beyond, so this write lands exactly on the target.
    t.localScale = targetScale;
    Finish();
}

void ScaleObjectOnly::DoAction() {
    StopMoveObjectsOn(object());
    transform().localScale = targetScale;
    NextAction();
}

REGISTER_COMPONENT(ScaleObjectConstant, TimedAction, FIELD(time), FIELD(targetScale), OPERATION(StopAnimating));
REGISTER_COMPONENT(ScaleObjectOnly, ObjectAction, FIELD(targetScale));

}  // namespace hollowmere

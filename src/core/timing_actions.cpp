// The wait routine; see timing_actions.h.
#include "core/timing_actions.h"

#include "platform/registry.h"

namespace hollowmere {

void Wait::DoAction() {
    if (isAnimating) return;
    StopAllRoutines();
    StartRoutine(WaitRoutine());
}

platform::Routine Wait::WaitRoutine() {
    isAnimating = true;
    co_await platform::WaitSeconds{time};
    isAnimating = false;
    NextAction();
}

REGISTER_COMPONENT(Wait, ObjectAction, FIELD(time));

}  // namespace hollowmere

// The wait routine; see timing_actions.h.
#include "core/timing_actions.h"

#include "platform/scene/registry.h"

namespace hollowmere {

// Runs one timed wait as a routine: DoAction leaves a running one alone, otherwise clears old
// routines before starting WaitRoutine.
void Wait::DoAction() {
    if (isAnimating()) return;
    StopAllRoutines();
    StartMotion(WaitRoutine());
}

platform::Routine Wait::WaitRoutine() {
    BeginMotion();
    co_await platform::WaitSeconds{time};
    Finish();
}

REGISTER_COMPONENT(Wait, TimedAction, FIELD(time));

}  // namespace hollowmere

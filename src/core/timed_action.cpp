// The shared flag and routine id of timed actions; see timed_action.h.
#include "core/timed_action.h"

#include <utility>

#include "platform/scene/registry.h"

namespace hollowmere {

// The platform has already stopped the routine.
void TimedAction::OnDisable() {
    animating_ = false;
    motion_ = 0;
}

void TimedAction::StopAnimating() {
    animating_ = false;
    StopRoutine(motion_);
    motion_ = 0;
}

void TimedAction::StartMotion(platform::Routine motion) { motion_ = StartRoutine(std::move(motion)); }

void TimedAction::Arrive() {
    animating_ = false;
    NextAction();
}

void TimedAction::Finish() {
    animating_ = false;
    motion_ = 0;
    NextAction();
}

REGISTER_COMPONENT(TimedAction, ObjectAction);

}  // namespace hollowmere

// The busy flag of actions whose work takes time: while the motion runs, a trigger is
// dropped, chain and all. The routine raises the flag in its own first step (inside
// StartRoutine), so an object that is not shown, and starts no routine, is never left busy.
#pragma once

#include "core/object_action.h"
#include "platform/scene/routine.h"

namespace hollowmere {

class TimedAction : public ObjectAction {
public:
    bool isAnimating() const { return animating_; }
    // Ends the motion where it stands; the chain does not continue.
    void StopAnimating();

    // Hiding the object ends its motion; shown again, it takes triggers again.
    void OnDisable() override;

protected:
    TimedAction() = default;  // only as the base of a timed action

    // Starts the motion and keeps its id for StopAnimating.
    void StartMotion(platform::Routine motion);
    // The routine's first step: triggers are dropped from here on.
    void BeginMotion() { animating_ = true; }
    // Arrived, though the routine may still run on to land: triggers are taken again and
    // the chain goes on.
    void Arrive();
    // The routine's last step when it has already arrived.
    void Landed() { motion_ = 0; }
    // The routine's last step when the chain waits for the very end. The id is cleared
    // before the chain runs, so a chain that triggers this action again keeps the new id.
    void Finish();

private:
    bool animating_ = false;
    platform::RoutineId motion_ = 0;
};

}  // namespace hollowmere

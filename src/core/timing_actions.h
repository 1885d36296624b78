// Pausing a chain: `Wait` continues its chain after `time` seconds of game time. A trigger
// that comes while it waits is dropped, so only the first trigger's chain goes on; hiding the
// object ends the wait without its chain, and the next trigger starts afresh.
#pragma once

#include "core/timed_action.h"

namespace hollowmere {

class Wait : public TimedAction {
public:
    float time = 0;

protected:
    void DoAction() override;

private:
    platform::Routine WaitRoutine();
};

}  // namespace hollowmere

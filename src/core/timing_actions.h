// Pausing a chain: `Wait` continues its chain after `time` seconds of game time. A trigger
// that comes while it waits is dropped, so only the first trigger's chain goes on.
#pragma once

#include "core/object_action.h"

namespace hollowmere {

class Wait : public ObjectAction {
public:
    float time = 0;

    // Deactivation stops the wait without its chain; the next trigger starts afresh.
    void OnDisable() override { isAnimating = false; }

protected:
    void DoAction() override;

private:
    platform::Routine WaitRoutine();
    bool isAnimating = false;
};

}  // namespace hollowmere

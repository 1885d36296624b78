// The loop's wrap is a true modulo into [0, posRange): the train's spacing may exceed the
// line, and the clock may stand before the activation time.
#include "devices/mover_loop.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

namespace {

double WrapInto(double x, double range) {
    double r = std::fmod(x, range);
    if (r < 0) r += range;
    return r >= range ? 0 : r;
}

}  // namespace

void MoverLoop::OnStart() { posRange = maxPos - minPos; }

float MoverLoop::PositionAt(double clock) const {
    if (posRange <= 0) return minPos;
    double along = (clock - activationTime) + static_cast<double>(speed) * value;
    return minPos + static_cast<float>(WrapInto(along, posRange));
}

// Along x for X; a Y or Z mover runs along the local z axis.
void MoverLoop::Update() {
    if (!isActivated) return;
    float p = PositionAt(platform::Time::time());
    transform().localPosition = orientation == Orientation::X ? platform::Vec3(p, 0, 0) : platform::Vec3(0, 0, p);
}

void ActivateMoverLoop::DoAction() {
    const float now = static_cast<float>(platform::Time::time());
    for (MoverLoop* mover : moverLoops) {
        mover->isActivated = true;
        mover->activationTime = now;
    }
    NextAction();
}

REGISTER_COMPONENT(MoverLoop, RoomObject, FIELD(isActivated), FIELD(activationTime), FIELD(speed), FIELD(value),
                   FIELD(minPos), FIELD(maxPos), FIELD(orientation), FIELD(posRange));
REGISTER_COMPONENT(ActivateMoverLoop, ObjectAction, FIELD(moverLoops).Required());

}  // namespace hollowmere

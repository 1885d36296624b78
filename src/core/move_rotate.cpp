// Thresholds have no floor here: 10% of a leg's start distance to pass a point, 30% to
// arrive. Every step spins, including one that starts a new leg in the same frame.
#include "core/move_rotate.h"

#include "core/easing.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Time;
using platform::Vec3;

namespace {

constexpr float kPassShare = 0.1f;
constexpr float kArriveShare = 0.3f;

// A leg's progress per frame. A non-positive time ends each leg after one frame.
float Progress(float legTime) { return legTime > 0 ? Time::deltaTime() / legTime : 1.0f; }

}  // namespace

void MoveRotate::DoAction() {
    if (isAnimating() || targetPos.empty()) return;
    StopAnimating();  // a motion still landing after its arrival
    StartMotion(Motion(time));
}

void MoveRotate::StepToward(Vec3 point, float j) {
    platform::Transform& t = transform();
    t.localPosition = BlendPosition(t.localPosition, point, j);
    if (glm::length(rotationAxis) > 0)
        t.localRotation = t.localRotation * platform::AngleAxis(Time::deltaTime() * rotationSpeed, rotationAxis);
}

platform::Routine MoveRotate::Motion(float legTime) {
    BeginMotion();
    platform::Transform& t = transform();
    const size_t last = targetPos.size() - 1;

    for (size_t k = 0; k < last; ++k) {
        const Vec3 point = targetPos[k];
        const float threshold = kPassShare * glm::distance(t.localPosition, point);
        float j = 0;
        for (;;) {
            StepToward(point, j);
            if (glm::distance(t.localPosition, point) <= threshold) break;
            co_await platform::NextFrame{};
            j += Progress(legTime);
            if (j >= 1) break;
        }
    }

    const Vec3 point = targetPos[last];
    const float threshold = kArriveShare * glm::distance(t.localPosition, point);
    bool arrived = false;
    float j = 0;
    for (;;) {
        StepToward(point, j);
        if (!arrived && glm::distance(t.localPosition, point) <= threshold) {
            arrived = true;
            Arrive();
        }
        co_await platform::NextFrame{};
        j += Progress(legTime);
        if (j >= 1) break;
    }
    t.localPosition = point;
    Landed();
}

REGISTER_COMPONENT(MoveRotate, TimedAction, FIELD(time), FIELD(targetPos), FIELD(rotationAxis),
                   FIELD(rotationSpeed));

}  // namespace hollowmere

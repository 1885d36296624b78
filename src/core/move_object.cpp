// The group's motions. A leg's thresholds are taken from the offset at the leg's start:
// 10% to pass a pose on the way, 30% to count as arrived at the last one.
#include "core/move_object.h"

#include <algorithm>

#include "core/easing.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::NextFrame;
using platform::Quat;
using platform::Routine;
using platform::Time;
using platform::Transform;
using platform::Vec3;

namespace {

constexpr float kPassShare = 0.1f;
constexpr float kArriveShare = 0.3f;
// Floors for the thresholds. A leg that starts on its pose has an offset of zero, and a share of
// that would leave no room for rounding.
constexpr float kMinDistance = 0.01f;
constexpr float kMinAngle = 1.0f;

struct Leg {
    Vec3 position;
    Quat rotation;
    float distanceThreshold = 0;
    float angleThreshold = 0;
};

// Must run before the leg's first step, as the thresholds come from the current pose. With a share
// of 0.1, a start 2 units away passes within 0.2, while one 0.05 away would get 0.005 and is
// raised to 0.01.
Leg StartLeg(const Transform& t, const TargetTransformStruct& pose, float share) {
    Leg leg{pose.targetPos, platform::EulerToQuat(pose.targetRot)};
    leg.distanceThreshold = std::max(share * glm::distance(t.localPosition, leg.position), kMinDistance);
    leg.angleThreshold = std::max(share * RotationAngle(t.localRotation, leg.rotation), kMinAngle);
    return leg;
}

void StepToward(Transform& t, const Leg& leg, float j) {
    t.localPosition = BlendPosition(t.localPosition, leg.position, j);
    t.localRotation = BlendRotationClamped(t.localRotation, leg.rotation, j);
}

// Both position and rotation must be within their thresholds, so a pose that only turns the object
// is not passed before the turn is nearly done.
bool IsNear(const Transform& t, const Leg& leg) {
    return glm::distance(t.localPosition, leg.position) <= leg.distanceThreshold &&
           RotationAngle(t.localRotation, leg.rotation) <= leg.angleThreshold;
}

void Land(Transform& t, const Leg& leg) {
    t.localPosition = leg.position;
    t.localRotation = leg.rotation;
}

}  // namespace

// Also keeps the divisor in the motions above zero: the default time of 0 gives 5, while exactly
// 0.5 stays 0.5.
float TimedMotionDuration(float time) { return time < 0.5f ? 5.0f : time; }

void StopMoveObjectsOn(const platform::SceneObject& object) {
    for (MoveObject* member : object.GetComponents<MoveObject>()) member->StopAnimating();
}

// --- MoveObject ---

// A trigger while moving is dropped, chain and all.
void MoveObject::DoAction() {
    // The empty case must leave here, since `Motion` computes `size() - 1`, which would wrap
    // around for an empty list.
    if (isAnimating() || targetTransformsStruct.empty()) return;
    StopMoveObjectsOn(object());
    StartMotion(Motion(time));
}

Routine MoveObject::Motion(float legTime) {
    BeginMotion();
    // Each leg gets the full duration, so three poses with a time of 2 can take up to 6 seconds,
    // less whatever is saved by passing the first two early.
    const float T = TimedMotionDuration(legTime);
    Transform& t = transform();
    const size_t last = targetTransformsStruct.size() - 1;

    for (size_t k = 0; k < last; ++k) {
        const Leg leg = StartLeg(t, targetTransformsStruct[k], kPassShare);
        float j = 0;
        for (;;) {
            StepToward(t, leg, j);
            if (IsNear(t, leg)) break;  // the next leg starts in this same frame
            co_await NextFrame{};
            j += Time::deltaTime() / T;
            // When time runs out first, the pose is given up without a jump and the next leg
            // starts from wherever the object is.
            if (j >= 1) break;
        }
    }

    const Leg leg = StartLeg(t, targetTransformsStruct[last], kArriveShare);
    bool arrived = false;
    float j = 0;
    for (;;) {
        StepToward(t, leg, j);
        if (!arrived && IsNear(t, leg)) {
            // Later steps stay near the pose too, so without this flag `Arrive` would be called
            // again on each frame until landing.
            arrived = true;
            Arrive();
        }
        co_await NextFrame{};
        j += Time::deltaTime() / T;
        if (j >= 1) break;
    }
    Land(t, leg);
    Landed();
}

// --- MoveObjectConstant ---

void MoveObjectConstant::DoAction() {
    if (isAnimating()) return;
    StopMoveObjectsOn(object());
    StartMotion(Motion(time));
}

Routine MoveObjectConstant::Motion(float duration) {
    BeginMotion();
    const float T = TimedMotionDuration(duration);
    Transform& t = transform();
    // The start is captured once and every frame blends from it, unlike `MoveObject`, which blends
    // from the current pose. From 0 to 4 along one axis, `i` at 0.25 gives 1.
    const Vec3 startPos = t.localPosition;
    const Quat startRot = t.localRotation;
    const Quat endRot = platform::EulerToQuat(targetRot);
    float i = 0;
    for (;;) {
        t.localPosition = BlendPosition(startPos, targetPos, i);
        t.localRotation = BlendRotationClamped(startRot, endRot, i);
        co_await NextFrame{};
        i += Time::deltaTime() / T;
        if (i >= 1) break;
    }
    // The loop ends before drawing a step at `i` of 1 or more, so the exact pose is set here,
    // ahead of `Finish`.
    t.localPosition = targetPos;
    t.localRotation = endRot;
    Finish();
}

// --- MoveObjectOnly ---

void MoveObjectOnly::DoAction() {
    // A motion left running would pull the object off the new pose on its next frame, so it is
    // stopped before the jump.
    StopMoveObjectsOn(object());
    transform().localPosition = targetPos;
    transform().localRotation = platform::EulerToQuat(targetRot);
    NextAction();
}

REGISTER_COMPONENT(MoveObject, TimedAction, FIELD(time), FIELD(targetTransformsStruct), OPERATION(StopAnimating));
REGISTER_COMPONENT(MoveObjectConstant, TimedAction, FIELD(time), FIELD(targetPos), FIELD(targetRot),
                   OPERATION(StopAnimating));
REGISTER_COMPONENT(MoveObjectOnly, ObjectAction, FIELD(targetPos), FIELD(targetRot));

}  // namespace hollowmere

// Snapping dials: free turns while dragged, the snap on release, and re-posing from "value".
#include "devices/snapping_dials.h"

#include <cmath>

#include "core/pointer_drag.h"
#include "devices/axis_angle.h"
#include "devices/circle_gesture.h"
#include "devices/field_checks.h"
#include "devices/rounding.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;
using platform::Vec3;

namespace {

// The stop k of a dial with `sides` stops, as a position number 0..sides-1.
int StopNumber(float snappedAngle, float step) {
    // fmod keeps the sign, so a dial turned backwards gets 360 added: with 8 stops, -45 becomes
    // 315 and gives stop 7. An angle a rounding error below a full turn can still round up to
    // `sides`, so callers take the result modulo `sides`.
    float b = std::fmod(snappedAngle, 360.0f);
    if (b < 0) b += 360;
    return RoundHalfEven(b / step);
}

int ValueOr(const RoomObject& o, int fallback) {
    auto it = o.intValues.find("value");
    return it == o.intValues.end() ? fallback : it->second;
}

}  // namespace

// --- wheel snap ---

void WheelSnap::OnStart() {
    isTouched = false;
    flip = isFlipped ? -1 : 1;
    otherAngles_ = PlacedAngles(transform().localRotation);
    // The angle starts from the placed pose, and no "value" is written until the first release.
    angle_ = AxisCoordinate(otherAngles_, orientation);
}

void WheelSnap::AfterLoad() {
    auto it = intValues.find("value");
    // Without a stored "value" the dial keeps its placed pose. Otherwise stop 3 of 8 becomes 45 *
    // 3 = 135 degrees.
    if (it == intValues.end()) return;
    angle_ = 360.0f / static_cast<float>(sides) * static_cast<float>(it->second);
    Pose();
}

void WheelSnap::Pose() { transform().SetLocalEulerAngles(AxisPose(orientation, angle_, otherAngles_)); }

void WheelSnap::TouchDown(bool hit) {
    if (hit) Grab();
    // Restarting the origin at each touch keeps the first drag step from measuring movement left
    // over from an earlier touch.
    mouseOrigin = Input::pointerPosition();
    wheelCenter = ScreenCentre();
}

void WheelSnap::DragStep() {
    float m = CircleGesture::CalculateRotationMagnitude(Input::pointerPosition(), mouseOrigin, wheelCenter);
    rotationMagnitude = m * kNominalDragFrame * rotationSpeed;
    // The origin moves on only after the measurement, so each step adds just the turn made since
    // the previous one. `angle_` is left unwrapped and may pass 360 or go below zero.
    mouseOrigin = Input::pointerPosition();
    angle_ += rotationMagnitude * static_cast<float>(flip);
    Pose();
}

void WheelSnap::ReleaseStep() {
    Ungrab();
    ClampRotation();
}

// Every release runs the chain, whether or not the stop changed.
void WheelSnap::ClampRotation() {
    float step = 360.0f / static_cast<float>(sides);
    // With 8 stops, 100 degrees snaps to 90 and gives value 2, while 350 snaps to 360 and gives
    // value 0. The value is stored before the chain runs, so its actions read the new stop.
    angle_ = step * static_cast<float>(RoundHalfEven(angle_ / step));
    Pose();
    intValues["value"] = StopNumber(angle_, step) % sides;
    NextAction();
}

// --- combination lock ---

void CombinationLock::OnStart() {
    isTouched = false;
    rotation = PlacedAngles(transform().localRotation);
    flip = isFlipped ? -1 : 1;
    // emplace leaves a "value" that is already present untouched; 0 is only the default.
    intValues.emplace("value", 0);
}

void CombinationLock::AfterLoad() {
    float step = 360.0f / static_cast<float>(sides);
    int v = ValueOr(*this, 0);
    // Mirrors the number back into a stop: with 10 stops, 3 becomes 7. The outer modulo keeps 0 at
    // 0 instead of `sides`. The mapping is its own inverse, so ClampRotation uses the same line.
    if (isReverseValue) v = (sides - v) % sides;
    SnapTo(step * static_cast<float>(v));
}

void CombinationLock::TouchDown(bool hit) {
    if (hit) Grab();
    mouseOrigin = Input::pointerPosition();
}

void CombinationLock::DragStep() {
    platform::Vec2 movement = ScaledMovement(mouseOrigin, Input::pointerPosition());
    delta = isRotateDirHorizontal ? movement.x : movement.y;
    mouseOrigin = Input::pointerPosition();
    // AxisCoordinate gives a reference into `rotation`, so only the dial's own axis changes. The
    // touch area's counter-turn is not updated here; SnapTo sets it at the end of the drag.
    AxisCoordinate(rotation, orientation) += delta * static_cast<float>(flip) * kNominalDragFrame * rotationSpeed;
    transform().SetLocalEulerAngles(rotation);
}

void CombinationLock::ReleaseStep() {
    Ungrab();
    ClampRotation();
}

// The snap keeps the dial's two other angles: a tilted dial stays tilted.
void CombinationLock::ClampRotation() {
    float step = 360.0f / static_cast<float>(sides);
    float snapped = step * static_cast<float>(RoundHalfEven(AxisCoordinate(rotation, orientation) / step));
    SnapTo(snapped);
    // With 10 stops, a dial let go at -40 snaps to -36, which is stop 9, or value 1 when reversed.
    int v = StopNumber(snapped, step) % sides;
    if (isReverseValue) v = (sides - v) % sides;
    intValues["value"] = v;
    NextAction();
}

void CombinationLock::SnapTo(float snapped) {
    AxisCoordinate(rotation, orientation) = snapped;
    // `rotation` keeps the full unwrapped angle, while the first collider gets the negated
    // remainder: a dial at 396 turns it by -36.
    float b = std::fmod(snapped, 360.0f);
    if (!colliders.empty() && colliders.front())
        colliders.front()->transform().SetLocalEulerAngles(AxisPose(orientation, -b));
    transform().SetLocalEulerAngles(rotation);
}

// --- rotate button ---

void ObjectRotateButton::OnStart() {
    PushButton::OnStart();
    // Only the other two angles matter here, because Pose derives the axis angle from "value"
    // alone.
    otherAngles_ = PlacedAngles(transform().localRotation);
}

void ObjectRotateButton::AfterLoad() {
    // Pose looks "value" up with operator[], which would insert 0 and turn an unpressed button
    // away from its placed angle, hence this test.
    if (intValues.count("value")) Pose();
}

void ObjectRotateButton::PressedStep() {
    int& value = intValues["value"];
    // A missing "value" counts as 0, so the first press leads to stop 1. With 4 stops, 3 wraps to
    // 0.
    value = (value + 1) % sides;
    Pose();
}

void ObjectRotateButton::Pose() {
    float angle = 360.0f / static_cast<float>(sides) * static_cast<float>(intValues["value"]);
    transform().SetLocalEulerAngles(AxisPose(orientation, angle, otherAngles_));
}

// The lower bound of 1 on `sides` matters in all three classes: it divides 360 and is the modulus
// for the stop number.
REGISTER_COMPONENT(WheelSnap, TouchDevice, FIELD(orientation), FIELD(isFlipped), FIELD(sides).Range(1, kMostSides),
                   FIELD(mouseOrigin), FIELD(rotationSpeed), FIELD(wheelCenter), FIELD(rotationMagnitude),
                   FIELD(flip).Check(PlusOrMinusOne));
REGISTER_COMPONENT(CombinationLock, TouchDevice, FIELD(orientation), FIELD(isRotateDirHorizontal),
                   FIELD(isFlipped), FIELD(sides).Range(1, kMostSides), FIELD(isReverseValue), FIELD(mouseOrigin),
                   FIELD(delta), FIELD(rotationSpeed), FIELD(rotation), FIELD(flip).Check(PlusOrMinusOne));
REGISTER_COMPONENT(ObjectRotateButton, PushButton, FIELD(orientation), FIELD(sides).Range(1, kMostSides));

}  // namespace hollowmere

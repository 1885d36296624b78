// Rotators, their switching actions and the checkers on their switches.
#include "devices/rotators.h"

#include <cmath>

#include "core/record_match.h"
#include "devices/axis_angle.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace hollowmere {

// The remainder is taken of clock × speed, not of the clock: with a speed that is not a whole
// number the angle would otherwise jump every time the clock's part wrapped.
float Rotator::AngleAt(double seconds) const {
    float t = static_cast<float>(std::fmod(seconds * static_cast<double>(speed), 360.0));
    return isClockwise ? t : -t;
}

// The other two angles are the ones the level placed it with, not read back each frame (a
// read-back past ±90° on the axis would come back as another triple).
void Rotator::OnStart() { otherAngles_ = PlacedAngles(transform().localRotation); }

void Rotator::Update() {
    if (!isActivated) return;
    transform().SetLocalEulerAngles(AxisPose(orientation, AngleAt(platform::Time::time()), otherAngles_));
}

void RotatorConstant::OnStart() { dir = isClockwise ? -1.0f : 1.0f; }

void RotatorConstant::Update() {
    if (!isActivated) return;
    platform::Vec3 turn = AxisPose(orientation, dir * platform::Time::deltaTime() * speed);
    transform().Rotate(turn);
}

void RotatorConstant::SetRotator(bool clockwise) {
    isClockwise = clockwise;
    dir = isClockwise ? -1.0f : 1.0f;
}

void RotatorConstant::SetRotator(bool activated, bool clockwise, float newSpeed) {
    isActivated = activated;
    speed = newSpeed;
    SetRotator(clockwise);
}

void SetRotator::DoAction() {
    for (const RotatorStruct& entry : rotatorStructs) {
        entry.rotator->isActivated = entry.isActivated;
        entry.rotator->isClockwise = entry.isClockwise;
        entry.rotator->speed = entry.speed;
    }
    NextAction();
}

void SetRotatorConstant::DoAction() {
    for (const RotatorConstantStruct& entry : rotatorConstantStructs)
        entry.rotatorConstant->SetRotator(entry.isActivated, entry.isClockwise, entry.speed);
    NextAction();
}

void SwitchRotatorDir::DoAction() {
    rotatorConstant->SetRotator(!rotatorConstant->isClockwise);
    NextAction();
}

bool RotatorChecker::Check() { return rotator->isActivated == isActivated; }

bool RotatorDirChecker::Check() {
    return MatchRecords(rotatorDirCheckersStruct, isAnd, [](const RotatorDirCheckerStruct& r) {
        return r.rotatorConstant->isClockwise == r.isClockwise;
    });
}

REGISTER_COMPONENT(Rotator, RoomObject, FIELD(isActivated), FIELD(isClockwise), FIELD(orientation), FIELD(speed));
REGISTER_COMPONENT(RotatorConstant, RoomObject, FIELD(isActivated), FIELD(isClockwise), FIELD(orientation),
                   FIELD(speed), FIELD(dir).Range(-1, 1));
REGISTER_COMPONENT(SetRotator, ObjectAction, FIELD(rotatorStructs));
REGISTER_COMPONENT(SetRotatorConstant, ObjectAction, FIELD(rotatorConstantStructs));
REGISTER_COMPONENT(SwitchRotatorDir, ObjectAction, FIELD(rotatorConstant).Required());
REGISTER_COMPONENT(RotatorChecker, ObjectChecker, FIELD(rotator).Required(), FIELD(isActivated));
REGISTER_COMPONENT(RotatorDirChecker, ObjectChecker, FIELD(rotatorDirCheckersStruct), FIELD(isAnd));

}  // namespace hollowmere

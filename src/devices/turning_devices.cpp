// Turning devices: the drag of one frame, the end stops and the chains at them.
#include "devices/turning_devices.h"

#include "core/object_action.h"
#include "core/pointer_drag.h"
#include "devices/axis_angle.h"
#include "devices/circle_gesture.h"
#include "devices/field_checks.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;
using platform::Vec3;

// --- the circular turners ---

void CircularTurner::OnStart() {
    isTouched = false;
    transform().SetLocalEulerAngles(Vec3(0));
    rotationValue = 0;
    flip = isFlipped ? -1 : 1;
}

void CircularTurner::TouchDown(bool hit) {
    if (hit) Grab();
    mouseOrigin = Input::pointerPosition();
    wheelCenter = ScreenCentre();
}

void CircularTurner::Pose(float angle) { transform().SetLocalEulerAngles(AxisPose(orientation, angle)); }

void CircularTurner::Turn() {
    float m = CircleGesture::CalculateRotationMagnitude(Input::pointerPosition(), mouseOrigin, wheelCenter);
    rotationMagnitude = m * kNominalDragFrame * rotationSpeed;
    rotationValue += rotationMagnitude;
    Pose(rotationValue * static_cast<float>(flip));
}

// The zero stop holds the turn at rest; the target ends it there.
bool CircularTurner::ClampRotation() {
    if (targetRotation == 0) return false;
    bool positive = targetRotation > 0;
    if (positive ? rotationValue < 0 : rotationValue > 0) {
        rotationValue = 0;
        Pose(0);
        return false;
    }
    if (positive ? rotationValue < targetRotation : rotationValue > targetRotation) return false;
    rotationValue = targetRotation;
    Pose(targetRotation * static_cast<float>(flip));
    return true;
}

void Wheel::AfterLoad() { rotationValue = AngleOnAxis(transform().localRotation, orientation) * static_cast<float>(flip); }

// A wheel at its target lets go and runs its chain; a later drag may turn it back.
void Wheel::DragStep() {
    Turn();
    mouseOrigin = Input::pointerPosition();
    if (ClampRotation()) {
        Ungrab();
        NextAction();
    }
}

// --- crank ---

void Crank::OnStart() {
    CircularTurner::OnStart();
    if (isControlMove) controlMoveUnit = targetRotation / controlPosition;
    if (isControlRotate) controlRotateUnit = targetRotation / controlRotation;
}

// The driven object follows before the chain at the target runs, so the chain's checkers
// see where the turn has brought it.
void Crank::DragStep() {
    Turn();
    bool reached = ClampRotation();
    UpdateControl();
    mouseOrigin = Input::pointerPosition();
    if (reached) {
        Ungrab();
        NextAction();
    }
}

void Crank::AfterLoad() {
    if (!targetControl) return;
    if (isControlMove && controlMoveUnit != 0)
        rotationValue = AxisCoordinate(targetControl->localPosition, controlOrientation) * controlMoveUnit;
    else if (isControlRotate && controlRotateUnit != 0)
        rotationValue = AngleOnAxis(targetControl->localRotation, controlOrientation) * controlRotateUnit;
}

namespace {

// A crank that moves or turns something needs it, and a non-zero offset or angle at its target.
const Crank& Checked(const platform::LoadContext& ctx) { return static_cast<const Crank&>(*ctx.checking); }

std::optional<std::string> DrivenObjectSet(platform::Transform* const& target, const platform::LoadContext& ctx) {
    const Crank& crank = Checked(ctx);
    if (target || !(crank.isControlMove || crank.isControlRotate)) return std::nullopt;
    return std::string("required reference is not set when isControlMove or isControlRotate is set");
}

std::optional<std::string> OffsetWhenMoving(const float& offset, const platform::LoadContext& ctx) {
    if (offset != 0 || !Checked(ctx).isControlMove) return std::nullopt;
    return std::string("must not be 0 when isControlMove is set");
}

std::optional<std::string> AngleWhenTurning(const float& angle, const platform::LoadContext& ctx) {
    if (angle != 0 || !Checked(ctx).isControlRotate) return std::nullopt;
    return std::string("must not be 0 when isControlRotate is set");
}

}  // namespace

void Crank::UpdateControl() {
    if (!targetControl) return;
    if (isControlMove) targetControl->localPosition = AxisPose(controlOrientation, rotationValue / controlMoveUnit);
    if (isControlRotate)
        targetControl->SetLocalEulerAngles(AxisPose(controlOrientation, rotationValue / controlRotateUnit));
}

// --- door handle ---

// Held at (or pushed past) its target, the handle runs its chain every frame.
void DoorHandle::DragStep() {
    Turn();
    bool reached = ClampRotation();
    mouseOrigin = Input::pointerPosition();
    if (reached) NextAction();
}

void DoorHandle::ReleaseStep() {
    Reset();
    rotationValue = 0;
    Pose(0);
}

void DoorHandle::Reset() { Ungrab(); }

// --- lever ---

void Lever::OnStart() {
    isTouched = false;
    flip = isFlipped ? -1 : 1;
}

void Lever::AfterLoad() { rotationValue = AngleOnAxis(transform().localRotation, orientation); }

void Lever::Reset() { Ungrab(); }

void Lever::NextActionMin() {
    for (size_t i = 0; i < objectActionsMin.size(); ++i) objectActionsMin[i]->Execute();
}

void Lever::TouchDown(bool hit) {
    if (hit) Grab();
    mouseOrigin = Input::pointerPosition();
}

void Lever::Pose(float angle) { transform().SetLocalEulerAngles(AxisPose(orientation, angle)); }

// The flip reverses the drag, not the pose.
void Lever::DragStep() {
    platform::Vec2 movement = ScaledMovement(mouseOrigin, Input::pointerPosition());
    delta = isDirHorizontal ? movement.x : movement.y;
    mouseOrigin = Input::pointerPosition();
    rotationValue += delta * static_cast<float>(flip) * kNominalDragFrame * rotationSpeed;
    Pose(rotationValue);
    ClampRotation();
}

// Every frame that pushes further past an end runs that end's chain; resting on it runs none.
void Lever::ClampRotation() {
    if (targetRotation == 0) return;
    bool positive = targetRotation > 0;
    if (positive ? rotationValue < 0 : rotationValue > 0) {
        rotationValue = 0;
        Pose(0);
        NextActionMin();
        return;
    }
    if (positive ? rotationValue <= targetRotation : rotationValue >= targetRotation) return;
    rotationValue = targetRotation;
    Pose(targetRotation);
    NextAction();
}

REGISTER_COMPONENT(CircularTurner, TouchDevice, FIELD(orientation), FIELD(isFlipped), FIELD(targetRotation),
                   FIELD(mouseOrigin), FIELD(rotationSpeed), FIELD(wheelCenter), FIELD(rotationMagnitude),
                   FIELD(rotationValue), FIELD(flip).Check(PlusOrMinusOne));
REGISTER_COMPONENT(Wheel, CircularTurner);
REGISTER_COMPONENT(Crank, CircularTurner, FIELD(controlOrientation), FIELD(targetControl).Check(DrivenObjectSet),
                   FIELD(isControlMove), FIELD(controlPosition).Check(OffsetWhenMoving), FIELD(isControlRotate),
                   FIELD(controlRotation).Check(AngleWhenTurning), FIELD(controlMoveUnit), FIELD(controlRotateUnit));
// The handle's centre is the turner's wheelCenter under the handle's own name.
REGISTER_COMPONENT(DoorHandle, CircularTurner, ::platform::MakeField<Self>("handleCenter", &Self::wheelCenter));
REGISTER_COMPONENT(Lever, TouchDevice, FIELD(objectActionsMin).Required(), FIELD(orientation), FIELD(isFlipped),
                   FIELD(targetRotation), FIELD(isDirHorizontal), FIELD(mouseOrigin), FIELD(delta),
                   FIELD(rotationSpeed), FIELD(rotationValue), FIELD(flip).Check(PlusOrMinusOne));

}  // namespace hollowmere

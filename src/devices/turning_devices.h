// Devices turned by a finger against an end stop: `Wheel`, `Crank` (a wheel that also drives
// another object), `DoorHandle` (springs back when let go) and `Lever` (follows one screen
// axis, with a chain at each end). Each keeps its own angle in `rotationValue` and poses its
// object from it; the angle is never read back from the object, so a pose past ±90° holds.
#pragma once

#include <vector>

#include "core/orientation.h"
#include "devices/touch_device.h"

namespace platform {
class Transform;
}

namespace hollowmere {

// What Wheel, Crank and DoorHandle share: a circular drag about the device's screen centre.
class CircularTurner : public TouchDevice {
public:
    Orientation orientation = Orientation::X;
    bool isFlipped = false;
    float targetRotation = 0;  // end stop in degrees, either sign; 0 turns freely and never fires

    platform::Vec2 mouseOrigin{0};  // runtime: the pointer at the previous frame
    float rotationSpeed = 15;       // drag gain
    platform::Vec2 wheelCenter{0};  // runtime: the device's screen centre, taken at touch-down
    float rotationMagnitude = 0;    // runtime: the turn of the last frame, degrees
    float rotationValue = 0;        // runtime: the accumulated turn, degrees
    int flip = 1;                   // runtime: -1 when isFlipped

    void OnStart() override;

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return AxisVector(orientation); }
    void TouchDown(bool hit) override;
    // Adds this frame's turn to rotationValue and poses the device.
    void Turn();
    // Holds rotationValue between the zero stop and the target; true when the target is
    // reached (rotationValue and the pose are then on it).
    bool ClampRotation();
    void Pose(float angle);
};

class Wheel : public CircularTurner {
public:
    // A restored room may have turned the wheel into place; its angle follows its pose.
    void AfterLoad() override;

protected:
    void DragStep() override;
};

class Crank : public CircularTurner {
public:
    Orientation controlOrientation = Orientation::X;
    platform::Transform* targetControl = nullptr;
    bool isControlMove = false;
    float controlPosition = 0;  // offset of the driven object along its axis at the target
    bool isControlRotate = false;
    float controlRotation = 0;  // angle of the driven object at the target
    float controlMoveUnit = 0;    // runtime: crank degrees per unit of offset
    float controlRotateUnit = 0;  // runtime: crank degrees per degree of the driven angle

    Crank() { rotationSpeed = 0; }  // level data gives the gain
    void OnStart() override;
    // A restored room moves what the crank drives; the crank's own angle follows it, so the
    // next turn carries on from there.
    void AfterLoad() override;
    void UpdateControl();

protected:
    void DragStep() override;
};

class DoorHandle : public CircularTurner {
public:
    // handleCenter is the shared wheelCenter.
    platform::Vec2& handleCenter() { return wheelCenter; }
    void Reset() override;

protected:
    void DragStep() override;
    void ReleaseStep() override;
};

class Lever : public TouchDevice {
public:
    std::vector<ObjectAction*> objectActionsMin;  // run when pushed past the zero end
    Orientation orientation = Orientation::X;
    bool isFlipped = false;
    float targetRotation = 0;
    bool isDirHorizontal = false;  // follows horizontal pointer movement; false: vertical

    platform::Vec2 mouseOrigin{0};
    float delta = 0;            // runtime: last frame's scaled pointer movement
    float rotationSpeed = 15;
    float rotationValue = 0;    // runtime
    int flip = 1;

    void OnStart() override;
    // Takes over the angle the level data or a restore gave the lever.
    void AfterLoad() override;
    void Reset() override;
    void NextActionMin();

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return AxisVector(orientation); }
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ClampRotation();
    void Pose(float angle);
};

}  // namespace hollowmere

// Dials that snap to one of `sides` equal stops: `WheelSnap` (turned around its centre) and
// `CombinationLock` (dragged along one screen axis, its touch area counter-turned so it stays
// put), and `ObjectRotateButton`, which steps one stop a press. Each writes its stop into the
// int "value" and keeps its own angle on its axis; a restored "value" re-poses the dial.
#pragma once

#include "core/orientation.h"
#include "devices/push_button.h"
#include "devices/touch_device.h"

namespace hollowmere {

class WheelSnap : public TouchDevice {
public:
    Orientation orientation = Orientation::X;
    bool isFlipped = false;
    int sides = 1;

    platform::Vec2 mouseOrigin{0};
    float rotationSpeed = 0;  // level: drag gain
    platform::Vec2 wheelCenter{0};
    float rotationMagnitude = 0;
    int flip = 1;

    void OnStart() override;
    // Poses the dial at the stop its "value" names (after a restore).
    void AfterLoad() override;
    float angle() const { return angle_; }

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return AxisVector(orientation); }
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ReleaseStep() override;
    void ClampRotation();

private:
    void Pose();
    float angle_ = 0;              // the angle on the axis, kept here and never read back
    platform::Vec3 otherAngles_{0};  // the pose's other two angles, as the level placed it
};

class CombinationLock : public TouchDevice {
public:
    Orientation orientation = Orientation::X;
    bool isRotateDirHorizontal = false;
    bool isFlipped = false;
    int sides = 1;
    bool isReverseValue = false;  // numbers the stops the other way round

    platform::Vec2 mouseOrigin{0};
    float delta = 0;
    float rotationSpeed = 0;     // level: drag gain
    platform::Vec3 rotation{0};  // runtime: the dial's own Euler angles, never wrapped
    int flip = 1;

    void OnStart() override;
    void AfterLoad() override;

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return AxisVector(orientation); }
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ReleaseStep() override;
    void ClampRotation();

private:
    // Poses the dial at stop angle `snapped` and turns its touch area back by the same.
    void SnapTo(float snapped);
};

class ObjectRotateButton : public PushButton {
public:
    Orientation orientation = Orientation::X;
    int sides = 1;

    void OnStart() override;
    void AfterLoad() override;

protected:
    void PressedStep() override;

private:
    void Pose();
    platform::Vec3 otherAngles_{0};
};

}  // namespace hollowmere

// Motion for atmosphere: a bobbing and rocking object, a vertical bob, a circle about the
// starting point and a slow turn about the object's own up axis. They take no input, keep no
// values, run no chains and are not saved; each moves its object every frame while it is shown.
// The bobs follow the game clock, so two floats with the same settings bob in step.
#pragma once

#include "core/orientation.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace hollowmere {

// Sets one local coordinate from a sine of the clock and one local angle from a cosine.
// Both are absolute: a range of 0 pins that axis at 0.
class Waver : public platform::Component {
public:
    Orientation moveOrientation = Orientation::Y;
    float moveSpeed = 0;
    float moveRange = 0;
    Orientation rotateOrientation = Orientation::Z;
    float rotateSpeed = 0;
    float rotateRange = 0;

    float pos = 0;  // runtime: coordinate on the bobbing axis
    float rot = 0;  // runtime: angle on the rocking axis, degrees

    void OnFirstFrame() override;
    void Update() override;

private:
    // The object's own Euler angles; the rocking axis is written into this copy, so the
    // other two never pass through a read-back of the rotation.
    platform::Vec3 euler_{0};
};

// Bobs up and down about the height the object had on its first frame.
class VerticalMover : public platform::Component {
public:
    float moveSpeed = 0;
    float moveRange = 0;

    float startPos = 0;  // runtime
    float pos = 0;       // runtime: offset from startPos

    void OnFirstFrame() override;
    void Update() override;
};

// Circles the starting point in the local x-y plane, starting at the top of the circle.
class CircularMotion : public platform::Component {
public:
    float speed = 0;  // radians per second
    float radius = 0;
    bool isClockwise = true;

    platform::Vec3 center{0};  // runtime
    float angle = 0;           // runtime, radians
    platform::Vec3 offset{0};  // runtime

    void OnFirstFrame() override;
    void Update() override;
};

// Turns about the object's own up axis at a steady rate.
class CameraRotator : public platform::Component {
public:
    float speed = 0;  // degrees per second

    void Update() override;
};

}  // namespace hollowmere

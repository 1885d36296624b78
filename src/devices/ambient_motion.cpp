// The four ambient motions. The clock's period unit: a speed of 2π gives one radian a second.
#include "devices/ambient_motion.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Time;
using platform::Vec3;

namespace {
// Drives decorative motion in two ways. Waver and VerticalMover work out their offset afresh from
// the game clock, while CircularMotion and CameraRotator add up frame times. Where a class has
// OnFirstFrame, it must run before Update, which builds on the pose captured there.
constexpr double kTwoPi = 6.2831855;

// Returns radians: a speed of 2π at 3 seconds gives 3, so a full swing at that speed lasts about
// 6.28 seconds.
float ClockWave(float speed) { return static_cast<float>(Time::time() * speed / kTwoPi); }
}  // namespace

void Waver::OnFirstFrame() { euler_ = transform().localEulerAngles(); }

void Waver::Update() {
    pos = moveRange * std::sin(ClockWave(moveSpeed));
    AxisCoordinate(transform().localPosition, moveOrientation) = pos;
    rot = rotateRange * std::cos(ClockWave(rotateSpeed));
    AxisCoordinate(euler_, rotateOrientation) = rot;
    // Writes all three angles, so a turn given to the other two axes elsewhere after the first
    // frame is overwritten.
    transform().SetLocalEulerAngles(euler_);
}

void VerticalMover::OnFirstFrame() { startPos = transform().localPosition.y; }

void VerticalMover::Update() {
    pos = moveRange * std::sin(ClockWave(moveSpeed));
    transform().localPosition.y = startPos + pos;
}

void CircularMotion::OnFirstFrame() { center = transform().localPosition; }

void CircularMotion::Update() {
    angle += speed * Time::deltaTime();
    // With a positive speed, a quarter turn (angle π/2) puts the object at +radius on x when
    // clockwise and at -radius otherwise.
    float s = isClockwise ? std::sin(angle) : -std::sin(angle);
    offset = Vec3(s * radius, std::cos(angle) * radius, 0);
    transform().localPosition = center + offset;
}

void CameraRotator::Update() { transform().Rotate(Vec3(0, Time::deltaTime() * speed, 0)); }

REGISTER_COMPONENT(Waver, platform::Component, FIELD(moveOrientation), FIELD(moveSpeed), FIELD(moveRange),
                   FIELD(rotateOrientation), FIELD(rotateSpeed), FIELD(rotateRange), FIELD(pos), FIELD(rot));
REGISTER_COMPONENT(VerticalMover, platform::Component, FIELD(moveSpeed), FIELD(moveRange), FIELD(startPos), FIELD(pos));
REGISTER_COMPONENT(CircularMotion, platform::Component, FIELD(speed), FIELD(radius), FIELD(isClockwise), FIELD(center),
                   FIELD(angle), FIELD(offset));
REGISTER_COMPONENT(CameraRotator, platform::Component, FIELD(speed));

}  // namespace hollowmere

// Motor rotators through the clock, switched by their actions and read by their checkers.
#include "devices/rotators.h"

#include <gtest/gtest.h>

#include "core/easing.h"
#include "devices/device_room.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec3;

namespace {

// Measures the angle between two rotations, not between Euler triples: one rotation can be written
// as several triples, so comparing x, y and z one by one could fail on equal poses.
float AngleTo(const platform::Transform& t, Vec3 euler) {
    return RotationAngle(t.localRotation, platform::EulerToQuat(euler));
}

TEST(RotatorClock, AngleFollowsTheClockAndWrapsWithoutAJump) {
    DeviceRoom r("dials.json", 1.0f);  // one frame a second
    const platform::Transform& t = r.Find("Rotator")->transform;
    // Setting up the room has already run one frame of a second, so nine more make 10, and the
    // angle is then 10 degrees to the negative side.
    r.Frame(9);
    ASSERT_DOUBLE_EQ(platform::Time::time(), 10);
    EXPECT_LT(AngleTo(t, Vec3(0, 15, -10)), 1e-2f);  // counter-clockwise: negative, other angles kept
    // At 370 s the angle is one whole turn further on, -370, which is the same pose as -10.
    r.Frame(360);
    EXPECT_LT(AngleTo(t, Vec3(0, 15, -10)), 1e-2f);
}

TEST(RotatorClock, SpeedThatIsNotWholeNeverJumps) {
    Rotator rotator;
    rotator.speed = 0.5f;
    rotator.isClockwise = true;
    // Across the 360 s mark the angle moves on by the speed × the time, not back to 0.
    float before = rotator.AngleAt(359.9);
    // With speed 0.5 the angle goes from 179.95 to 180.05, a step of 0.1. At 720 s it is 0.5 × 720
    // = 360, which wraps to 0.
    float after = rotator.AngleAt(360.1);
    EXPECT_NEAR(after - before, 0.1f, 1e-3);
    EXPECT_NEAR(rotator.AngleAt(720.0), 0, 1e-3);
}

class RotatorActionsTest : public ::testing::Test {
protected:
    DeviceRoom r{"dials.json"};
    ObjectAction& Action(const std::string& name) { return r.Get<ObjectAction>("Actions/" + name); }
    ObjectChecker& Checker(const std::string& name) { return r.Get<ObjectChecker>("Actions/" + name); }
    Rotator& rotator() { return r.Get<Rotator>("Rotator"); }
    RotatorConstant& motor() { return r.Get<RotatorConstant>("Motor"); }
};

TEST_F(RotatorActionsTest, SetRotatorSwitchesItOffAndTheCheckerSeesIt) {
    EXPECT_TRUE(Checker("Rotator Running").Check());
    r.Frame(30);
    // Taken before the switch-off; after 30 more frames the pose must still equal it, although the
    // clock has gone on.
    Vec3 frozen = r.Find("Rotator")->transform.localEulerAngles();
    Action("Stop Rotator").Execute();
    EXPECT_FALSE(rotator().isActivated);
    EXPECT_TRUE(rotator().isClockwise);
    EXPECT_EQ(rotator().speed, 2);
    EXPECT_EQ(r.Runs("rotatorSet"), 1);
    EXPECT_FALSE(Checker("Rotator Running").Check());
    r.Frame(30);
    EXPECT_LT(AngleTo(r.Find("Rotator")->transform, frozen), 1e-3f);
}

TEST_F(RotatorActionsTest, ConstantRotatorTurnsAtItsRateClockwiseNegative) {
    r.Frame(59);  // with the room's first frame, one second at 90 degrees a second, clockwise
    EXPECT_LT(AngleTo(r.Find("Motor")->transform, Vec3(0, -90, 0)), 1e-2f);
    Action("Slow Motor").Execute();
    EXPECT_FALSE(motor().isClockwise);
    EXPECT_EQ(motor().dir, 1);
    EXPECT_EQ(motor().speed, 30);
    // Counter-clockwise is dir 1, so a second at 30 degrees adds to the angle: -90 + 30 = -60. The
    // turn goes on from where the motor stood and does not start over.
    r.Frame(60);
    EXPECT_LT(AngleTo(r.Find("Motor")->transform, Vec3(0, -60, 0)), 1e-2f);
}

TEST_F(RotatorActionsTest, SwitchingTwiceLeavesTheDirectionAsItWas) {
    EXPECT_TRUE(Checker("Motor Clockwise").Check());
    Action("Switch Motor").Execute();
    EXPECT_FALSE(motor().isClockwise);
    EXPECT_EQ(motor().dir, 1);
    EXPECT_FALSE(Checker("Motor Clockwise").Check());
    EXPECT_TRUE(Checker("Any Motor Counter").Check());
    Action("Switch Motor").Execute();
    EXPECT_TRUE(motor().isClockwise);
    EXPECT_EQ(motor().dir, -1);
    EXPECT_TRUE(Checker("Motor Clockwise").Check());
}

}  // namespace

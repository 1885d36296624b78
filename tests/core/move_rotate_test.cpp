// A path with a steady spin: the turn follows the time in motion, points are passed in
// order, and the position lands exactly while the turn stays where the spin left it.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/easing.h"
#include "core/move_rotate.h"

namespace hollowmere {
namespace {

using platform::Vec3;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// These tests start a spinning mover, step the runtime, and compare the transform with values
// taken earlier. Arrival and the end of the motion are separate moments: the chain runs and
// isAnimating turns false at arrival, while the spin goes on until the time is up.
class MoveRotateTest : public testing::ActionFixture<> {
protected:
    MoveRotateTest() : ActionFixture("move_rotate.json") {}
};

TEST_F(MoveRotateTest, SpinsAtItsRateForTheWholeMotion) {
    auto& rise = ComponentOn<MoveRotate>("Key");
    platform::Transform& key = ObjectNamed("Key").transform;
    // A copy, not a reference, because the key's own rotation changes with every frame of the
    // spin.
    const platform::Quat start = key.localRotation;
    rise.Execute();

    RunSeconds(1);
    EXPECT_NEAR(RotationAngle(start, key.localRotation), 90, 3);
    EXPECT_EQ(ComponentOn<ActionRecorder>("Key").runs, 1) << "arrival comes well before the end";
    EXPECT_FALSE(rise.isAnimating());

    RunSeconds(1.5f);
    // At 90 degrees a second the turn reaches 180 after two seconds and stays there. A spin still
    // running at 2.5 s would have turned 225.
    EXPECT_NEAR(RotationAngle(start, key.localRotation), 180, 3);
    EXPECT_EQ(key.localPosition, Vec3(0, 1, 0));
    const platform::Quat settled = key.localRotation;
    RunSeconds(1);
    EXPECT_EQ(key.localRotation, settled) << "the spin ends with the motion";
    EXPECT_EQ(ComponentOn<ActionRecorder>("Key").runs, 1);
}

TEST_F(MoveRotateTest, PassesPointsInOrderAndDropsRetriggers) {
    auto& unscrew = ComponentOn<MoveRotate>("Screw");
    platform::Transform& screw = ObjectNamed("Screw").transform;
    unscrew.Execute();

    // Stays -1 until the screw first rises, so a screw that never leaves y = 0 fails the check
    // after the loop.
    float xWhenRising = -1;
    for (int frame = 0; frame < 90; ++frame) {
        if (xWhenRising < 0 && screw.localPosition.y > 0) xWhenRising = screw.localPosition.x;
        // The second trigger falls three frames into the motion. The single recorder run at the
        // end shows that it did not start another one.
        if (frame == 3) unscrew.Execute();
        rt.Frame();
    }
    EXPECT_GE(xWhenRising, 0.9f);
    EXPECT_EQ(screw.localPosition, Vec3(1, 1, 0));
    EXPECT_EQ(ComponentOn<ActionRecorder>("Screw").runs, 1);
}

}  // namespace
}  // namespace hollowmere

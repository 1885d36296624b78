// The hold-to-act pair: a push per run at the action's speed, and the snap of a released
// placement onto the grid within its range.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/hold_actions.h"
#include "platform/scene/runtime.h"

namespace hollowmere {
namespace {

using platform::Vec3;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// Calls Execute on the push and snap actions of hold_actions.json directly, without touch input,
// and reads the results from the objects' local positions. An ActionRecorder beside the action
// counts its runs, and SnapToGrid is also tried on its own.
class HoldActionsTest : public testing::ActionFixture<> {
protected:
    HoldActionsTest() : ActionFixture("hold_actions.json") {}
};

TEST_F(HoldActionsTest, ReleasedPlateRestsOnTheNearestGridPointOfTheRange) {
    struct Case {
        float before, after;
    };
    // The results lie on a 0.25 grid from 0 to 1: the midpoint 0.125 goes up to 0.25, while 1.3
    // and -0.2 end on the nearer end of the range.
    const Case cases[] = {
        {0.10f, 0.0f}, {0.13f, 0.25f}, {0.125f, 0.25f}, {0.5f, 0.5f},
        {0.9f, 1.0f},  {1.3f, 1.0f},   {-0.2f, 0.0f},
    };
    platform::Transform& plate = ObjectNamed("Plate").transform;
    auto& snap = ComponentOn<SnapObject>("Plate");
    for (const Case& c : cases) {
        plate.localPosition = {0.3f, 0.5f, c.before};
        snap.Execute();
        EXPECT_NEAR(plate.localPosition.z, c.after, 1e-5f) << "from " << c.before;
        EXPECT_EQ(plate.localPosition.x, 0.3f);
        EXPECT_EQ(plate.localPosition.y, 0.5f);
    }
    EXPECT_EQ(ComponentOn<ActionRecorder>("Plate").runs, static_cast<int>(std::size(cases)));
}

TEST_F(HoldActionsTest, GridStopsAtTheLastPointInsideTheRange) {
    struct Case {
        float c, minPoint, maxPoint, pointsDiff, expected;
    };
    // A step of 0.3 from 0 gives 0.3, 0.6 and 0.9. The maximum 1 is not a point itself, so 0.95
    // ends on 0.9.
    const Case cases[] = {
        {0.95f, 0, 1, 0.3f, 0.9f},  // 1.2 lies outside the range
        {0.8f, 0, 1, 0.3f, 0.9f},   {0.7f, 0, 1, 0.3f, 0.6f},
        {-0.3f, -0.5f, 0.5f, 0.25f, -0.25f},
        {0.3f, 0, 1, 0.1f, 0.3f},   // already on a point
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SnapToGrid(c.c, c.minPoint, c.maxPoint, c.pointsDiff), c.expected, 1e-5f)
            << c.c << " on " << c.minPoint << ".." << c.maxPoint << " step " << c.pointsDiff;
}

TEST_F(HoldActionsTest, HeldPushMovesAtItsSpeedAlongItsAxis) {
    auto& back = ComponentOn<MoveControlObject>("Pusher");
    auto& forward = ComponentOn<MoveControlObject>("PusherForward");
    // The distances below are the sum of 60 pushes, one per frame, so they depend on this count.
    for (int frame = 0; frame < 60; ++frame) {
        rt.Frame();
        back.Execute();
        forward.Execute();
    }
    const Vec3 pushedBack = ObjectNamed("Pusher").transform.localPosition;
    // Adding up 60 float steps can round, hence the tolerance; the other two axes must match
    // exactly.
    EXPECT_NEAR(pushedBack.y, -1, 1e-3f);
    EXPECT_EQ(pushedBack.x, 1);
    EXPECT_EQ(pushedBack.z, 1);
    EXPECT_NEAR(ObjectNamed("PusherForward").transform.localPosition.x, 1.5f, 1e-3f);
    EXPECT_EQ(ComponentOn<ActionRecorder>("Pusher").runs, 60);
}

}  // namespace
}  // namespace hollowmere
